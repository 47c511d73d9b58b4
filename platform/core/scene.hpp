#pragma once
// The scene: owns every object, runs the lifecycle and the frame loop.
//
// Frame order (fixed; tests rely on it):
//   1. time advances by the frame's delta
//   2. work handed over from other threads (mainQueue()), in post order
//   3. input handlers (Phase::Input)
//   4. Start for behaviours that are active and not yet started
//   5. FixedUpdate, once per whole fixed step that has elapsed
//   6. Update, for started active behaviours, in creation order
//   7. routines that are due, in start order
//   8. invokes that are due, by due time then scheduling order
//   9. tweens and animations (Phase::Animate)
//  10. late bookkeeping (Phase::Late), then deferred destruction
// Rendering is not part of a step: the app draws after it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/bus.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/main_thread_queue.hpp"
#include "platform/core/pool.hpp"
#include "platform/core/routine_scheduler.hpp"
#include "platform/core/template.hpp"

namespace plat {

enum class Phase { Input, Animate, Late };

namespace detail {
// Behaviours in creation order, for one step of the frame loop; members come and go while a walk
// is under way. A walk visits, in order, the members it reaches that were made before it began: one
// added ahead of the walk's place is visited, one added behind it waits for the next walk, one
// removed is not visited.
class StepList {
public:
    explicit StepList(bool Behaviour::*member) : member_(member) {}
    void Add(Behaviour& b);
    void Remove(Behaviour& b);
    void Clear();
    // Calls visit(b) for each member made before `end` (a creation order), as above.
    template <class F> void Walk(std::uint64_t end, F&& visit) {
        std::uint64_t last = 0;
        size_t i = 0;
        for (std::uint64_t seen = changes_;; seen = changes_) {
            if (i >= items_.size()) break;
            Behaviour& b = *items_[i];
            if (b.order_ >= end) break;
            last = b.order_;
            visit(b);
            i = changes_ == seen ? i + 1 : After(last);
        }
    }

private:
    size_t After(std::uint64_t order) const; // the place of the first member made after `order`
    std::vector<Behaviour*> items_;          // creation order
    std::uint64_t changes_ = 0;
    bool Behaviour::*member_;
};
} // namespace detail

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the game runs in (the most recently created one that still lives).
    static Scene* Current();

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Awake for every object (active or not), then OnEnable for the active ones, in creation order.
    void Load();
    bool loaded() const { return loaded_; }
    // One frame; see the frame order above.
    void Step(Micros delta);
    void SetFixedStep(Micros step);

    // Deferred to the end of the frame; the object and its children get OnDisable and OnDestroy.
    void Destroy(GameObject& object);
    void Destroy(GameObject* object) {
        if (object) Destroy(*object);
    }

    // Objects made between Begin/EndConstruction get Awake (and OnEnable) together when it ends,
    // so that a template's internal references are wired before any callback runs.
    void BeginConstruction();
    void EndConstruction();

    template <class T> T* find() const {
        for (auto& o : objects_)
            if (!o->gone_)
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> findAll() const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (!o->gone_)
                for (auto& c : o->components_)
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Path from the root, e.g. "Canvas/FormMenu/btnPlay"; "name[k]" picks the k-th sibling of that name.
    GameObject* FindPath(std::string_view path) const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    Bus& bus() { return bus_; }
    // Where other threads post work for this scene's frame loop; a worker keeps the shared_ptr
    // (mainQueueShared), so posting after the scene has gone is safe and runs nothing.
    MainThreadQueue& mainQueue() { return *mainQueue_; }
    std::shared_ptr<MainThreadQueue> mainQueueShared() const { return mainQueue_; }
    Pool& pool() { return pool_; }
    RoutineScheduler& routines() { return routines_; }

    // Per-scene services of other platform libraries (tweens, input, figures), made on first use.
    template <class T> T& Extension() {
        auto it = extensions_.find(std::type_index(typeid(T)));
        if (it == extensions_.end())
            it = extensions_.emplace(std::type_index(typeid(T)), std::make_shared<T>(*this)).first;
        return *static_cast<T*>(it->second.get());
    }
    template <class T> T* FindExtension() const {
        auto it = extensions_.find(std::type_index(typeid(T)));
        return it == extensions_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    void AddPhaseHandler(Phase phase, std::function<void()> handler);
    // Called when the pool returns an object, for it and each of its descendants.
    void AddRecycleHandler(std::function<void(GameObject&)> handler);
    // Called just before an object is removed for good.
    void AddDestroyHandler(std::function<void(GameObject&)> handler);

    // Application events, raised by the window or by tests.
    void RaiseApplicationPause(bool paused);
    void RaiseApplicationFocus(bool focused);
    void RaiseApplicationQuit();

    // Runs a callback, logging (not propagating) an exception with the object's name.
    template <class F> void SafeCall(const GameObject* who, const char* what, F&& fn) noexcept {
        try {
            fn();
        } catch (const std::exception& e) {
            LogCallbackError(who, what, e.what());
        } catch (...) {
            LogCallbackError(who, what, "unknown exception");
        }
    }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Pool;

    void Register(std::shared_ptr<GameObject> object);
    void RegisterBehaviour(Behaviour& b);
    void AwakeAndEnable(std::vector<Behaviour*> fresh);
    void ApplyActiveChange(GameObject& root, bool wasActive);
    void EnableBehaviour(Behaviour& b);
    void DisableBehaviour(Behaviour& b);
    void AddSteps(Behaviour& b);
    void DropSteps(Behaviour& b);
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunPhase(Phase phase);
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void NotifyRecycled(GameObject& object);
    void LogCallbackError(const GameObject* who, const char* what, const char* message) noexcept;

    std::vector<std::shared_ptr<GameObject>> objects_; // creation order
    std::vector<GameObject*> roots_;                   // sibling order at the root
    std::vector<Behaviour*> behaviours_;               // creation order
    std::uint64_t nextOrder_ = 1;                      // the creation order of the next behaviour
    // Enabled behaviours of active objects: those waiting for Start, and the started ones that
    // have an Update or a FixedUpdate.
    detail::StepList starts_{&Behaviour::inStarts_};
    detail::StepList updates_{&Behaviour::inUpdates_};
    detail::StepList fixedUpdates_{&Behaviour::inFixedUpdates_};
    std::vector<Behaviour*> pendingAwake_;
    int constructionDepth_ = 0;
    bool loaded_ = false;
    bool tearingDown_ = false;
    std::vector<GameObject*> destroyQueue_;
    Micros fixedAccumulator_ = 0;
    Micros fixedStep_ = 20000;

    Bus bus_;
    std::shared_ptr<MainThreadQueue> mainQueue_ = std::make_shared<MainThreadQueue>();
    Pool pool_;
    RoutineScheduler routines_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
    std::unordered_map<int, std::vector<std::function<void()>>> phaseHandlers_;
    std::vector<std::function<void(GameObject&)>> recycleHandlers_;
    std::vector<std::function<void(GameObject&)>> destroyHandlers_;
    Scene* previousCurrent_ = nullptr;
};

} // namespace plat
