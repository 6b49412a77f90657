#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "client/com/view/EventMap.h"
#include "engine/anim/DelayedCall.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "engine/render/Texture.h"
#include "engine/signal/Signal.h"

namespace com::net {
class IData;
}

namespace com::view {

class ViewDispatcher;

// A display container with the screen life cycle:
// - `init` once: make views with create<T>(), which runs it right after the whole construction (the
//   layout's controls exist by then, and shared_from_this works in it);
// - on each arrival on the stage `addListenerHandler`, `initComponent`, `show`;
// - on each leaving every listener of the event map is removed, then `hide`;
// - `dispose` releases the children, drops the click handlers, runs the leaving steps once more and
//   takes the view from its parent.
// Listeners mapped through the view hold it by plain pointer and are always removed by the leaving
// steps, the disposal or the destructor, so none outlives it.
class Clickable : public engine::Sprite {
public:
    using Listener = engine::EventDispatcher::Listener;
    using ClickHandler = engine::Delegate<Clickable&>;
    static constexpr float MAX_DRAG_DIST = 50;

    explicit Clickable(bool isAutoInit = true);
    ~Clickable() override;

    template <class T, class... A>
    static engine::Ptr<T> create(A&&... args) {
        static_assert(std::is_base_of_v<Clickable, T>, "create<T>: T is no view");
        auto view = std::make_shared<T>(std::forward<A>(args)...);
        view->initOnce();
        return view;
    }

    // Sets touchable on the container and every descendant.
    static void setTouchState(engine::DisplayObject& container, bool enable = false);

    void addClickDuz(const ClickHandler& handler, bool once = false);
    template <class F>
    requires(!std::is_convertible_v<F, ClickHandler>) void addClickDuz(F&& f, bool once = false) {
        addClickDuz(ClickHandler::of(std::forward<F>(f)), once);
    }
    bool hasClickSignal() const { return clickSignal_ != nullptr; }

    // Only touches on this child (or inside it) count for clicks when set.
    void setClickTarget(const engine::Ptr<engine::DisplayObject>& target) { click_target = target; }
    std::weak_ptr<engine::DisplayObject> click_target;
    bool isPressed() const { return pressed_; }

    virtual void init() {}
    virtual void initComponent() {}
    virtual void initEvent();
    virtual void addToStageHandler(engine::Event& event);
    virtual void addListenerHandler() {}
    virtual void show() {}
    virtual void hide() {}
    virtual void openView() {}
    virtual void closeView(bool dispose = false);
    virtual void removeToStageHandler(engine::Event& event);

    // To the game connection's sendData; no busy indicator.
    void sendMessage(const std::shared_ptr<com::net::IData>& message, bool isNeedReturn = false);
    template <class M>
    void sendMessage() {
        sendMessage(std::make_shared<M>());
    }

    // Listeners in the event map: they go when the view leaves the stage. A null dispatcher is ignored.
    void addViewListener(const std::shared_ptr<engine::EventDispatcher>& dispatcher, const std::string& type,
                         const Listener& listener);
    void removeViewListener(const engine::EventDispatcher* dispatcher, const std::string& type,
                            const Listener& listener);
    // A bus listener under the command number as decimal text.
    void addServerListener(int command, const Listener& listener);
    virtual void addContextListener(const std::string& type, const Listener& listener);
    virtual void removeContextListener(const std::string& type, const Listener& listener);
    // Sends the event on the bus.
    void dispatch(const std::string& type, std::any data = {});

    virtual void move(float x, float y) { setPosition(x, y); }
    // The sound service's playSound; its errors are traced and go no further.
    void playSound(const std::string& id, bool stopSame = false, double volume = 1, int repetitions = 1,
                   double panning = 0);

    void dispose() override;

    std::string getLangue(const std::string& key) const;
    // A floating tip with the key's language text, or the argument itself when that text is empty.
    void addTips(const std::string& keyOrText);
    engine::Ptr<engine::Texture> getTexture(const std::string& name) const;
    template <class... A>
    void debug(const A&...) const {}
    template <class... A>
    void warn(const A&...) const {}
    // On the frame clock, held weakly: nothing runs once the view is disposed.
    engine::Ptr<engine::DelayedCall> delayCall(std::function<void()> call, double seconds);

    // The layout's public fields by name, for guide paths and tests; the object takes the name.
    void registerField(const std::string& name, const engine::Ptr<engine::DisplayObject>& object);
    engine::Ptr<engine::DisplayObject> getField(std::string_view name) const;

    EventMap& eventMap();
    const std::shared_ptr<ViewDispatcher>& eventDispatcher() const { return eventDispatcher_; }
    bool isInited() const { return inited_; }
    // Kept from construction; create<T>() runs init for every view once it is fully built.
    bool isAutoInit() const { return isAutoInit_; }

protected:
    // Runs init once for the life of the view.
    void initOnce();
    // A listener calling a member of this view (identity: this view and the member).
    template <class C>
    Listener delegate(void (C::*method)(engine::Event&)) {
        static_assert(std::is_base_of_v<Clickable, C>);
        return Listener(static_cast<C*>(this), method);
    }
    // The same for a member taking an event subclass: events of another class skip it.
    template <class C, class E>
    requires(!std::is_same_v<E, engine::Event>) Listener delegate(void (C::*method)(E&)) {
        static_assert(std::is_base_of_v<Clickable, C> && std::is_base_of_v<engine::Event, E>);
        C* self = static_cast<C*>(this);
        return Listener::withKey(engine::DelegateKey::of(engine::identityOf(self), method),
                                 [self, method](engine::Event& e) {
                                     if (auto* typed = dynamic_cast<E*>(&e)) (self->*method)(*typed);
                                 });
    }
    // The leaving steps without an event (disposal).
    void runLeavingSteps();

private:
    void onAddedToStage(engine::Event& event);
    void onRemovedFromStage(engine::Event& event);
    void onTouch(engine::TouchEvent& event);

    bool isAutoInit_;
    bool inited_ = false;
    bool disposing_ = false;
    bool pressed_ = false;
    std::shared_ptr<ViewDispatcher> eventDispatcher_;
    std::unique_ptr<EventMap> eventMap_;
    std::unique_ptr<engine::Signal<Clickable&>> clickSignal_;
    std::map<std::string, std::weak_ptr<engine::DisplayObject>, std::less<>> fields_;
};

}  // namespace com::view
