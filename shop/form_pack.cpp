/*
 * Shows one bundle pack at a time, runs a count-down for each pack and passes a buy click to the
 * service hub. Start reads or begins the count-down ends; Update then refreshes the labels,
 * restarts what has run out and stores the ends, which is refused until Start has run. idPack
 * carries the choice between showings: OnClose picks the next pack from the bought flags and
 * OnOpen hands it to SelectPack. SelectPack also fills the gift values, so they match the pack on
 * screen when it is bought.
 */
#include "shop/form_pack.hpp"

#include <cstdio>
#include <optional>

#include "core/config_manager.hpp"
#include "platform/anim/tween_transform.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/store/clock.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_game_over.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "services/cc_interface.hpp"
#include "shop/shop_coin_content.hpp"

namespace SC = ShopCoinContent;

namespace {

using RoadUi::SetShown;

plat::DateTime Now() { return plat::Clocks::Trusted().Now(); }

// Null stands both for an index outside the list and for a handle with no object, so callers need
// one test and a short or unfilled list is simply skipped.
template <class T> T* At(const std::vector<plat::Ref<T>>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}
const std::string* At(const std::vector<std::string>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

// The stored end of a count-down, or none: "0", nothing, or a text that does not parse (which
// is logged and cleared).
std::optional<plat::DateTime> StoredEnd(const std::string& key) {
    const std::string stored = plat::PlayerPrefs::GetString(key, "");
    if (stored.empty() || stored == "0") return std::nullopt;
    std::optional<plat::DateTime> end = plat::DateTime::ParsePacked(stored);
    if (!end) {
        plat::Log::Info("pack count-down ", key, " holds no date; it starts over");
        plat::PlayerPrefs::DeleteKey(key);
    }
    return end;
}

// Only a flag of exactly 1 counts as bought. Without a store no pack does, so the tabs stay and
// NextPack answers 0.
bool Bought(const ConfigManager* store, int pack) {
    if (!store) return false;
    switch (pack) {
    case 0: return store->BoughtPack1() == 1;
    case 1: return store->BoughtPack2() == 1;
    case 2: return store->BoughtPack3() == 1;
    default: return false;
    }
}

// The pack the form shows next, after the checks the game makes in this order, each overwriting
// the last: pack 2 bought, then pack 1, then pack 0.
int NextPack(const ConfigManager* store) {
    // Examples: only pack 0 bought gives 1, packs 0 and 1 give 2, only pack 2 gives 1, packs 1 and
    // 2 give 0. With none or all bought no block assigns anything and 0 remains, so the answer can
    // be a bought pack.
    const bool b0 = Bought(store, 0), b1 = Bought(store, 1), b2 = Bought(store, 2);
    int next = 0;
    if (b2) {
        if (!b1) next = 1;
        else if (!b0) next = 0;
    }
    if (b1) {
        if (!b0) next = 0;
        else if (!b2) next = 2;
    }
    if (b0) {
        if (!b1) next = 1;
        else if (!b2) next = 2;
    }
    return next;
}

} // namespace

// The reference is writable, and numbers outside 0..2 share one member, so a caller that assigns
// must pass a valid pack.
plat::DateTime& FormPack::TimePack(int pack) {
    switch (pack) {
    case 0: return timePack1;
    case 1: return timePack2;
    case 2: return timePack3;
    default: return outside_;
    }
}

std::string FormPack::FormatTime(plat::TimeSpan left) {
    // Time below zero counts as 0 and part seconds are dropped. 3725.9 seconds become 3725: 1
    // hour, 62 % 60 = 2 minutes, 5 seconds, so "1:02:05". Hours do not roll into days: 90000
    // seconds read "25:00:00".
    const long long seconds = left.ticks > 0 ? left.ticks / plat::TimeSpan::TicksPerSecond : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void FormPack::Start() {
    loaded_ = true;
    for (int pack = 0; pack < kPacks; ++pack) {
        const SC::BundlePack& entry = *SC::BundleAt(pack);
        const std::optional<plat::DateTime> stored = StoredEnd(entry.timerKey);
        // A stored end that has already passed is accepted here; the next Update finds no time
        // left and restarts it.
        TimePack(pack) = stored ? *stored : Now().AddSeconds(entry.countdownSeconds);
    }
}

void FormPack::Update() {
    const plat::Ref<plat::Text>* labels[] = {&txt_Time_Pack1, &txt_Time_Pack2, &txt_Time_Pack3};
    const plat::DateTime now = Now();
    for (int pack = 0; pack < kPacks; ++pack) {
        plat::DateTime& end = TimePack(pack);
        const plat::TimeSpan left = end - now;
        if (left.ticks > 0) RoadUi::SetText(*labels[pack], FormatTime(left));
        else end = now.AddSeconds(SC::BundleAt(pack)->countdownSeconds);
    }
    StoreEnds();
}

void FormPack::OnApplicationQuit() { StoreEnds(); }

void FormPack::StoreEnds() {
    // Before Start the members hold no read ends; storing them at an early quit would overwrite
    // the saved count-downs.
    if (!loaded_) return;
    for (int pack = 0; pack < kPacks; ++pack)
        plat::PlayerPrefs::SetString(SC::BundleAt(pack)->timerKey, TimePack(pack).ToPackedText());
}

void FormPack::OnOpen() {
    const ConfigManager* store = ConfigManager::instance;
    for (int pack = 0; pack < kPacks; ++pack)
        if (plat::GameObject* tab = At(tabSelect, pack)) tab->SetActive(!isOffTab && !Bought(store, pack));
    FormBase::OnOpen();
    SelectPack(idPack);
    // Ends the pulse of an earlier showing, which could otherwise run on beside the new one.
    StopCoroutine(pulse_);
    pulse_ = StartCoroutine(PulseItems());
}

void FormPack::SelectPack(int id) {
    const SC::BundlePack* entry = SC::BundleAt(id);
    if (!entry) {
        plat::Log::Warning("pack form: no pack ", id);
        return;
    }
    idPack = id;
    if (plat::Image* title = lstImgTitle.get())
        if (const std::string* sprite = At(lstSprTitle, id)) title->sprite = *sprite;
    for (int i = 0; i < kPacks; ++i) {
        const bool selected = i == id;
        if (plat::Image* figure = At(lstImgChar, i)) figure->gameObject().SetActive(selected);
        for (auto* list : {&lstBtn, &lstTxtPriceOld, &lssTextTime})
            if (plat::GameObject* o = At(*list, i)) o->SetActive(selected);
        plat::GameObject* tab = At(tabSelect, i);
        if (!tab) continue;
        // The children are reached by index: 0 is the caption, 2 the marker. The builder must keep
        // creating them in that order.
        if (auto* image = tab->GetComponent<plat::Image>()) image->sprite = imgStt[selected ? 1 : 0];
        if (plat::GameObject* caption = tab->Child(0))
            if (auto* text = caption->GetComponent<plat::Text>()) text->color = selected ? SC::kTabTextSelected : SC::kTabTextOther;
        if (plat::GameObject* marker = tab->Child(2)) marker->SetActive(selected);
    }
    if (const std::string* sprite = At(lstSprItems, id))
        for (const auto& item : lstImgItems)
            if (plat::Image* image = item.get()) image->sprite = *sprite;
    RoadUi::SetText(txt_Title, entry->title);
    valuegift1 = entry->gems;
    valueGift2 = entry->coins;
    valueGift3 = entry->normalBoxes;
    valueGift4 = entry->fourth;
    // The scale goes on the container because PulseItems animates the cells' own scale; set on the
    // cells, it would be lost to the pulse.
    if (plat::RectTransform* map = transMap.get()) map->transform().localScale = {entry->mapScale, entry->mapScale, 1};
    if (plat::Image* final = imgItemFinal.get())
        if (const std::string* sprite = At(lstSpriGiftFinal, id)) final->sprite = *sprite;
    const int values[] = {valuegift1, valueGift2, valueGift3, valueGift4};
    for (int k = 0; k < 4; ++k)
        if (plat::Text* gift = At(txtGifts, k)) gift->text = "+" + std::to_string(values[k]);
}

void FormPack::OnClickBuy(int id) {
    CC_Interface* services = CC_Interface::Current;
    if (!services) return;
    // `id` is the offer number, not the pack number. The callback takes no argument, so the offer
    // has to be in place before the call.
    services->ItemId = id;
    services->PurchaseSuccsseCallBack();
}

plat::Routine FormPack::PulseItems() {
    co_await plat::Wait(SC::kPulseFirstWait);
    for (int i = 0; i < SC::kPulseRepeats; ++i) {
        // The steps go round the cells: with five of them, step 7 pulses cell 2. The wait below
        // runs from the start of a pulse, not from its end.
        if (plat::RectTransform* item = At(lstItems, i % SC::kPulsedItems)) {
            plat::GameObject& target = item->gameObject();
            plat::Tweens::Kill(target);
            // The cell may be gone when the growing ends, so the second half looks it up again
            // through the handle.
            plat::Ref<plat::GameObject> weak = target.ref();
            plat::DOScale(item->transform(), SC::kPulseScale, SC::kPulseUp).SetEase(plat::Ease::Linear).OnComplete([weak] {
                if (plat::GameObject* o = weak.get()) plat::DOScale(o->transform(), 1.0f, SC::kPulseDown).SetEase(plat::Ease::Linear);
            });
        }
        co_await plat::Wait(SC::kPulseNext);
    }
}

void FormPack::OnClose() {
    idPack = 0;
    for (int pack = 1; pack < kPacks; ++pack)
        if (plat::GameObject* tab = At(tabSelect, pack)) tab->SetActive(true);
    isOffTab = false;
    const ConfigManager* store = ConfigManager::instance;
    for (int pack = 0; pack < kPacks; ++pack)
        if (Bought(store, pack))
            if (plat::GameObject* tab = At(tabSelect, pack)) tab->SetActive(false);
    idPack = NextPack(store);
    if (FormGameOver* result = Screens::Find<FormGameOver>(scene()); result && result->isOpened)
        for (auto* effect : {&result->eff1, &result->eff2, &result->eff3, &result->eff4}) SetShown(*effect, true);
    // Whatever decides between picker and coin store has to read idShow before this reset.
    idShow = 0;
    FormBase::OnClose();
}
