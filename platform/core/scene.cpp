/*
 * Drives behaviours through their lifecycle and runs one frame at a time on the scene's objects. A
 * new behaviour gets an order number, waits for or receives Awake, then moves through three
 * ordered step lists: starts_ until its Start, updates_ and fixedUpdates_ afterwards. Flags such
 * as awoken_, enableCalled_, started_ and destroyed_ are set around the callbacks and decide which
 * may still run. Callbacks can create, disable or destroy things at any moment, so the loops work
 * on copies, moved-out queues or change-aware walks. Destruction is only queued by Destroy;
 * FlushDestroyed carries it out near the end of Step.
 */
#include "platform/core/scene.hpp"

#include <algorithm>

#include "platform/core/log.hpp"

namespace plat {
namespace {
Scene* currentScene = nullptr;

// True when every flag from `o` up to (not including) `root` is on.
bool ActiveBelow(const GameObject& o, const GameObject& root) {
    // Root's own flag is left out because it may be the one that just changed; a branch switched
    // off below root was inactive before and stays so.
    for (const GameObject* p = &o; p && p != &root; p = p->parent())
        if (!p->activeSelf()) return false;
    return true;
}
} // namespace

void detail::StepList::Add(Behaviour& b) {
    if (b.*member_) return;
    b.*member_ = true;
    // Inserting by creation order puts a late-enabled behaviour back in its place: with orders 2,
    // 5, 9, adding 7 gives After(7) = 2, just before 9.
    const auto at = items_.begin() + static_cast<std::ptrdiff_t>(After(b.order_));
    items_.insert(at, &b);
    ++changes_;
}

void detail::StepList::Remove(Behaviour& b) {
    if (!(b.*member_)) return;
    b.*member_ = false;
    const auto at = std::lower_bound(items_.begin(), items_.end(), b.order_,
                                     [](const Behaviour* m, std::uint64_t order) { return m->order_ < order; });
    if (at != items_.end() && *at == &b) items_.erase(at);
    // Walk compares this counter around each visit. If order 5 removes itself from 2, 5, 9, the
    // walk continues at After(5) = 1, which is now 9, instead of skipping it.
    ++changes_;
}

void detail::StepList::Clear() {
    // The flags must be reset with the list, or a later Add would return early and a later Remove
    // would search for a missing entry.
    for (auto* b : items_) b->*member_ = false;
    items_.clear();
    ++changes_;
}

size_t detail::StepList::After(std::uint64_t order) const {
    const auto at = std::upper_bound(items_.begin(), items_.end(), order,
                                     [](std::uint64_t o, const Behaviour* m) { return o < m->order_; });
    return static_cast<size_t>(at - items_.begin());
}

Scene::Scene() : pool_(*this), routines_(*this), previousCurrent_(currentScene) {
    currentScene = this;
    Time::Reset();
    Time::fixedStep_ = fixedStep_;
}

Scene::~Scene() {
    // From here Destroy does nothing, so callbacks during teardown cannot queue objects.
    tearingDown_ = true;
    mainQueue_->Close();
    routines_.Clear();
    // Nothing steps any more: the step lists go at once rather than one behaviour at a time.
    starts_.Clear();
    updates_.Clear();
    fixedUpdates_.Clear();
    // A copy, because a callback that creates a behaviour appends to behaviours_ and could
    // invalidate the iteration. OnDisable reaches the whole copy before the first OnDestroy.
    const auto all = behaviours_;
    for (auto* b : all) DisableBehaviour(*b);
    for (auto* b : all) {
        if (b->awoken_ && !b->destroyed_) SafeCall(b->owner_, "OnDestroy", [&] { b->OnDestroy(); });
        b->destroyed_ = true;
        for (auto& clear : b->staticClearers_) clear();
    }
    // Cleared again because the OnDisable and OnDestroy callbacks above may have enabled
    // behaviours or started routines.
    starts_.Clear();
    updates_.Clear();
    fixedUpdates_.Clear();
    routines_.Clear();
    bus_.Clear();
    extensions_.clear();
    behaviours_.clear();
    for (auto& o : objects_) o->gone_ = true;
    objects_.clear();
    roots_.clear();
    if (currentScene == this) currentScene = previousCurrent_;
}

Scene* Scene::Current() { return currentScene; }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto o = std::make_shared<GameObject>(*this, std::move(name));
    GameObject& ref = *o;
    objects_.push_back(std::move(o));
    ref.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(&ref);
    ref.RefreshActive();
    return ref;
}

void Scene::RegisterBehaviour(Behaviour& b) {
    b.order_ = nextOrder_++;
    behaviours_.push_back(&b);
    if (!loaded_ || constructionDepth_ > 0)
        pendingAwake_.push_back(&b);
    else
        AwakeAndEnable({&b});
}

// Two passes, so the batch has finished its Awake calls before the first OnEnable from this loop.
// awoken_ is set before the call, which keeps a nested pass from repeating Awake.
void Scene::AwakeAndEnable(std::vector<Behaviour*> fresh) {
    for (auto* b : fresh) {
        if (b->destroyed_ || b->awoken_) continue;
        b->awoken_ = true;
        SafeCall(b->owner_, "Awake", [&] { b->Awake(); });
    }
    for (auto* b : fresh)
        if (b->isActiveAndEnabled()) EnableBehaviour(*b);
}

void Scene::Load() {
    if (loaded_) return;
    // Set before the callbacks: a behaviour created inside an Awake is then awakened at once,
    // unless under construction, rather than left in pendingAwake_.
    loaded_ = true;
    AwakeAndEnable(std::exchange(pendingAwake_, {}));
}

void Scene::BeginConstruction() { ++constructionDepth_; }

void Scene::EndConstruction() {
    if (constructionDepth_ > 0) --constructionDepth_;
    // Only the outermost End releases the batch; before Load it stays pending and Load picks it
    // up.
    if (constructionDepth_ == 0 && loaded_) AwakeAndEnable(std::exchange(pendingAwake_, {}));
}

void Scene::EnableBehaviour(Behaviour& b) {
    if (b.enableCalled_ || !b.awoken_ || b.destroyed_) return;
    // Flag and list are updated before OnEnable, so a callback that disables its own behaviour
    // finds a consistent state to undo. A behaviour that has already started skips starts_, so
    // Start is not repeated.
    b.enableCalled_ = true;
    if (b.started_)
        AddSteps(b);
    else
        starts_.Add(b);
    SafeCall(b.owner_, "OnEnable", [&] { b.OnEnable(); });
}

void Scene::DisableBehaviour(Behaviour& b) {
    if (!b.enableCalled_) return;
    b.enableCalled_ = false;
    DropSteps(b);
    SafeCall(b.owner_, "OnDisable", [&] { b.OnDisable(); });
}

void Scene::AddSteps(Behaviour& b) {
    if (!b.noUpdate_) updates_.Add(b);
    if (!b.noFixedUpdate_) fixedUpdates_.Add(b);
}

void Scene::DropSteps(Behaviour& b) {
    starts_.Remove(b);
    updates_.Remove(b);
    fixedUpdates_.Remove(b);
}

void Scene::ApplyActiveChange(GameObject& root, bool wasActive) {
    const bool nowActive = root.activeInHierarchy();
    // Under an inactive ancestor, changing root's flag leaves its effective state unchanged, and
    // no callbacks are due.
    if (nowActive == wasActive) return;
    std::vector<GameObject*> subtree;
    root.CollectSubtree(subtree);
    std::vector<Behaviour*> affected;
    for (auto* o : subtree)
        if (ActiveBelow(*o, root))
            for (auto& c : o->components_) affected.push_back(c.get());
    for (auto* b : affected) {
        // A callback earlier in the list may have changed the state again: act on the state as it is now.
        if (nowActive) {
            if (b->isActiveAndEnabled()) EnableBehaviour(*b);
        } else if (!b->owner_->activeInHierarchy()) {
            DisableBehaviour(*b);
            // DisableBehaviour leaves routines alone; they are stopped here because the object
            // itself became inactive.
            routines_.StopAll(*b);
        }
    }
}

void Scene::SetFixedStep(Micros step) {
    // At least 1, since a step of 0 would never shrink the accumulator and the loop in
    // RunFixedUpdates would not end.
    fixedStep_ = std::max<Micros>(step, 1);
    Time::fixedStep_ = fixedStep_;
}

void Scene::Step(Micros delta) {
    if (!loaded_) Load();
    Time::Advance(delta);
    mainQueue_->Drain();
    RunPhase(Phase::Input);
    RunStarts();
    RunFixedUpdates();
    RunUpdates();
    routines_.RunDueRoutines();
    routines_.RunDueInvokes();
    RunPhase(Phase::Animate);
    RunPhase(Phase::Late);
    FlushDestroyed();
    // FlushDestroyed returns early when nothing is queued, so routines that simply ended are freed
    // here.
    routines_.Sweep();
}

void Scene::RunStarts() {
    // The current nextOrder_ is the limit, so a behaviour created by a Start waits for the next
    // frame. One started here joins updates_ first and can get its Update in this same frame.
    starts_.Walk(nextOrder_, [&](Behaviour& b) {
        if (b.started_ || !b.awoken_ || !b.isActiveAndEnabled()) return;
        b.started_ = true;
        starts_.Remove(b);
        if (b.enableCalled_) AddSteps(b);
        SafeCall(b.owner_, "Start", [&] { b.Start(); });
    });
}

void Scene::RunFixedUpdates() {
    // The remainder carries over: with a step of 20000, a deltaTime() of 0.05 adds 50000, runs two
    // steps and leaves 10000; the same again makes 60000 and runs three.
    fixedAccumulator_ += static_cast<Micros>(Time::deltaTime() * 1e6f);
    while (fixedAccumulator_ >= fixedStep_) {
        fixedAccumulator_ -= fixedStep_;
        fixedUpdates_.Walk(nextOrder_, [&](Behaviour& b) {
            if (!b.started_ || !b.isActiveAndEnabled()) return;
            SafeCall(b.owner_, "FixedUpdate", [&] { b.FixedUpdate(); });
        });
    }
}

void Scene::RunUpdates() {
    updates_.Walk(nextOrder_, [&](Behaviour& b) {
        if (!b.started_ || !b.isActiveAndEnabled()) return;
        SafeCall(b.owner_, "Update", [&] { b.Update(); });
    });
}

void Scene::AddPhaseHandler(Phase phase, std::function<void()> handler) {
    phaseHandlers_[static_cast<int>(phase)].push_back(std::move(handler));
}

void Scene::RunPhase(Phase phase) {
    auto it = phaseHandlers_.find(static_cast<int>(phase));
    if (it == phaseHandlers_.end()) return;
    // The count is fixed up front, so handlers added meanwhile wait for the phase's next run. Each
    // is copied before the call because an addition may reallocate the vector.
    const size_t n = it->second.size();
    for (size_t i = 0; i < n; ++i) {
        auto handler = phaseHandlers_[static_cast<int>(phase)][i];
        SafeCall(nullptr, "frame phase", handler);
    }
}

void Scene::AddRecycleHandler(std::function<void(GameObject&)> handler) { recycleHandlers_.push_back(std::move(handler)); }
void Scene::AddDestroyHandler(std::function<void(GameObject&)> handler) { destroyHandlers_.push_back(std::move(handler)); }

void Scene::NotifyRecycled(GameObject& object) {
    std::vector<GameObject*> subtree;
    object.CollectSubtree(subtree);
    for (auto* o : subtree) {
        for (auto& c : o->components_) routines_.StopAll(*c);
        for (size_t i = 0; i < recycleHandlers_.size(); ++i) SafeCall(o, "recycle", [&] { recycleHandlers_[i](*o); });
    }
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyed() || tearingDown_) return;
    std::vector<GameObject*> subtree;
    object.CollectSubtree(subtree);
    for (auto* o : subtree) o->destroyPending_ = true;
    // Only the top object is queued, as DestroyNow collects the subtree again.
    destroyQueue_.push_back(&object);
}

void Scene::FlushDestroyed() {
    if (destroyQueue_.empty()) return;
    // OnDestroy may queue more objects; they go in the same flush.
    while (!destroyQueue_.empty()) {
        auto queue = std::exchange(destroyQueue_, {});
        for (auto* o : queue)
            if (!o->gone_) DestroyNow(*o);
    }
    // Every list lets go of the dead in one pass; the frames of their routines go before their owners do.
    routines_.Sweep();
    bus_.Sweep();
    std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyed_; });
    std::erase_if(pendingAwake_, [](Behaviour* b) { return b->destroyed_; });
    // Objects go last, because the passes above still read destroyed_ from behaviours that these
    // objects hold.
    std::erase_if(objects_, [](const std::shared_ptr<GameObject>& o) { return o->gone_; });
}

void Scene::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    object.CollectSubtree(subtree);
    std::vector<Behaviour*> doomed;
    for (auto* o : subtree)
        for (auto& c : o->components_) doomed.push_back(c.get());
    for (auto* b : doomed) DisableBehaviour(*b);
    for (auto* b : doomed) {
        routines_.ForgetOwner(*b);
        bus_.Forget(*b);
        if (b->awoken_ && !b->destroyed_) SafeCall(b->owner_, "OnDestroy", [&] { b->OnDestroy(); });
        b->destroyed_ = true;
        // Repeated after OnDestroy, which could have enabled the behaviour again; with destroyed_
        // set, EnableBehaviour now refuses it.
        DropSteps(*b);
        for (auto& clear : b->staticClearers_) clear();
    }
    // Handlers run while the object is still linked to its parent and not yet marked gone.
    for (auto* o : subtree)
        for (size_t i = 0; i < destroyHandlers_.size(); ++i) SafeCall(o, "destroy", [&] { destroyHandlers_[i](*o); });
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
    object.parent_ = nullptr;
    for (auto* o : subtree) o->gone_ = true;
}

GameObject* Scene::FindPath(std::string_view path) const { return detail::FindByPath(roots_, path); }

void Scene::RaiseApplicationPause(bool paused) {
    const auto all = behaviours_;
    for (auto* b : all)
        if (!b->destroyed_ && b->isActiveAndEnabled())
            SafeCall(b->owner_, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
}

void Scene::RaiseApplicationFocus(bool focused) {
    const auto all = behaviours_;
    for (auto* b : all)
        if (!b->destroyed_ && b->isActiveAndEnabled())
            SafeCall(b->owner_, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
}

void Scene::RaiseApplicationQuit() {
    const auto all = behaviours_;
    // Unlike pause and focus, quit also reaches inactive or disabled behaviours, provided they had
    // Awake.
    for (auto* b : all)
        if (!b->destroyed_ && b->awoken_) SafeCall(b->owner_, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
}

void Scene::LogCallbackError(const GameObject* who, const char* what, const char* message) noexcept {
    // Building the message can itself throw, and an exception leaving this noexcept function would
    // terminate the program.
    try {
        Log::Error("exception in ", who ? who->name() : std::string("scene"), " (", what, "): ", message);
    } catch (...) {
    }
}

} // namespace plat
