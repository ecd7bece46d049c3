// Plays a sequence of window operations and of the user's actions in a session of its own. The
// handlers play further operations from inside their messages, the deletion of any window included,
// or throw.

#include <memory>
#include <utility>

#include "host/graphics/shapes.h"
#include "host/presentation/drawing_bracket.h"
#include "host/presentation/ps_state.h"
#include "host/windows/input.h"
#include "host/windows/placement.h"
#include "kernel/windows/desktop.h"
#include "kernel/windows/grid_selector.h"
#include "kernel/windows/shape_control.h"
#include "kernel/windows/std_window.h"
#include "platform/base/finally.h"
#include "platform/win/testing.h"
#include "tests/fuzz/input.h"
#include "tests/support/test_desktop.h"

namespace {

constexpr int kScreenWidth = 120;
constexpr int kScreenHeight = 90;
constexpr int kWindowCount = 6;
constexpr int kItemCount = 3;
// Steps start reactions and reactions start steps, so without this limit a long input could
// exhaust the stack.
constexpr int kDeepestNesting = 6;

#define TESSEL_LIST_CODE(name, ...) name,
// The macro keeps the name of each listed code and drops its other arguments, so the array follows
// the list by itself.
constexpr int kMessageCodes[] = {TESSEL_MESSAGE_CODES(TESSEL_LIST_CODE) mNOCODE};
#undef TESSEL_LIST_CODE

/// To the desktop if the parent is null.
void Reparent(const mWindow& window, const mWindow* parent) {
    const auto* topLevel = dynamic_cast<const mStdWindow*>(&window);
    // A top-level window is moved by its frame. The new parent is given by its own handle, even if
    // it has a frame too.
    const HWND moved = topLevel ? topLevel->frame : window.handle;
    if (parent)
        mWinSetParent(parent->handle, moved);
    else
        mWinSetParentDesktop(moved);
}

// Thrown by React alone and caught by Attempt alone, so any other exception still ends the run.
struct Trouble {};

template <typename Action>
void Attempt(Action action) {
    try {
        action();
    } catch (const Trouble&) {
        Require(!mPsHandle(mPSSPACEHANDLE), "an exception leaves no drawing bracket open");
    }
}

/// False while only the base of a control exists, which cannot be painted.
bool IsWhole(const mWindow* window) {
    // A null window also gives false, which React relies on before it dereferences its receiver.
    return dynamic_cast<const mStdWindow*>(window) || dynamic_cast<const mShapeControl*>(window) ||
           dynamic_cast<const mGridSelector*>(window);
}

class Scene;

// An item whose callbacks lead back into the scene, so that operations also start while its window
// is drawing or arranging its items.
class Item : public mWindowItem {
public:
    Item(Scene& scene, const mRect& rect, mStdWindow& window)
        : holder(&window), scene_(scene), rect_(rect) {
        holder->AddItem(this);
    }
    ~Item() override {
        // The window knows the item only by pointer, so the item must leave it before it goes.
        // There is no holder left if the window went first.
        if (holder)
            holder->RemoveItem(this);
    }

    void Draw() override;
    mRect GetRect() const override { return rect_; }
    void MoveTo(const mPoint& position) override;
    void SizeBy(const mVector& growth) override;

    // Null once Scene::Delete has parted the item from its window.
    mStdWindow* holder;

private:
    Scene& scene_;
    mRect rect_;
};

// Plays one input. The outer steps and the nested reactions read from the same bytes, so what a
// handler takes changes what the later steps do.
class Scene {
public:
    explicit Scene(Input& in) : in_(in) {}

    void Play();
    /// What application code does when it is called: often nothing, or else any operation.
    void React(mWindow* receiver = nullptr);

private:
    using Slot = std::unique_ptr<mWindow>;

    // A plain function without a scene of its own, which is why it goes through `current`.
    static int Handle(mWindow* window, mMessage* message);

    // Null if the chosen slot is empty.
    mWindow* AnyWindow() { return in_.OneOf(windows_).get(); }
    /// A display's coordinates have 16 bits.
    int Short() { return static_cast<std::int16_t>(in_.Int()); }

    void Furnish();
    void Step();
    void Keep(Slot window, Slot& slot);
    std::unique_ptr<mWindow> NewWindow();
    void Delete(Slot& slot);
    void ReplaceItem(mStdWindow* holder);
    void Operate(mWindow& window);
    void Place(mWindow& window);
    void Send(mWindow& window);
    void ActAsUser(HWND window);
    void ActAsWindowManager(HWND window);
    void CheckOwners() const;

    static inline Scene* current = nullptr;

    Input& in_;
    int nesting_ = 0;
    // Members are destroyed in reverse order, so the desktop and the screen must stay declared
    // before the windows that live on them.
    TestDesktop screen_{kScreenWidth, kScreenHeight};
    mDesktop desktop_{"fuzz", 0, 0, 0};
    mMsgHandler handler_{Handle, nullptr, 0, ~0};
    std::unique_ptr<Item> items_[kItemCount];
    /// A window is here only between its constructor and its destructor, so no handler deletes it
    /// during either.
    Slot windows_[kWindowCount];
};

void Item::Draw() {
    mGpiFrame(rect_, mPen::Default());
    // This must stay the last statement, here and in the two methods below: the reaction may
    // replace, and so destroy, this very item.
    scene_.React();
}

void Item::MoveTo(const mPoint& position) {
    rect_ = mRect(position, mSize(rect_.Width(), rect_.Height()));
    scene_.React();
}

void Item::SizeBy(const mVector& growth) {
    // Both the edge and the growth may be any int, and a plain sum could overflow, which is
    // undefined for signed numbers.
    rect_.Set(rect_.x1, rect_.y1, mWrapAdd(rect_.x2, growth.x), mWrapAdd(rect_.y2, growth.y));
    scene_.React();
}

/// So that short inputs, too, have something to click on.
void Scene::Furnish() {
    constexpr int kAnchors = mMOVETOP | mSCALERIGHT;
    mTextTable table("a\tb\nc");
    Keep(std::make_unique<mStdWindow>(nullptr, mWindowDesc("", {0, 0, 99, 79}), &handler_,
                                      mFRMBORDER),
         windows_[0]);
    const mWindowDesc desc("", {0, 0, 89, 69}, nullptr, kAnchors | in_.Byte());
    // The handlers that ran while the first window was shown may have deleted or replaced it, so
    // the owner is whatever slot 0 holds now, or null.
    Keep(std::make_unique<mGridSelector>(windows_[0].get(), desc, &handler_, table), windows_[1]);
}

void Scene::Play() {
    current = this;
    if (in_.Flag())
        Attempt([this] { Furnish(); });
    // Each step reads at least one byte, so the loop ends.
    while (!in_.IsSpent()) {
        Attempt([this] { Step(); });
        // Without a run, posted messages wait and meet the windows as later steps have left them.
        if (in_.Flag())
            Attempt([this] { desktop_.Run(); });
        CheckOwners();
    }
    // With the input spent, each reaction reads a 0 and does nothing. So no Trouble is thrown
    // outside Attempt, and no handler refills a slot during the deletions.
    desktop_.Run();
    for (auto& window : windows_)
        Delete(window);
    for (mMsgHandler* handler :
         {mStdWindow::DefaultHandler(), mControl::DefaultHandler(), mSelector::DefaultHandler()})
        handler->value = 0; // The timer of a class would outlast the session.
    current = nullptr;
}

void Scene::React(mWindow* receiver) {
    // Of the 11 choices, 0 and 5 to 10 do nothing. Byte 14 gives 14 % 11 = 3, which places the
    // receiver.
    enum { kAnyStep = 1, kOperate, kPlace, kThrow, kLastChoice = 10 };
    if (nesting_ == kDeepestNesting)
        return;
    ++nesting_;
    // Lowers the count on every way out, also when Trouble passes through. Otherwise the reactions
    // would cease after a few exceptions.
    const platform::Finally leave([this] { --nesting_; });
    const int choice = in_.Between(0, kLastChoice);
    if (choice == kAnyStep)
        Step();
    else if (choice == kOperate && IsWhole(receiver))
        Operate(*receiver);
    else if (choice == kPlace && IsWhole(receiver))
        Place(*receiver);
    else if (choice == kThrow)
        throw Trouble();
}

int Scene::Handle(mWindow* window, mMessage* message) {
    // The queries must cope with any message and with a window in any state, even one half built.
    // Their results are not used.
    window->GetRect();
    mWinIsPress(*message);
    mWinIsRelease(*message);
    mWinVirtualKey(*message);
    mWinCharCode(*message);
    mWinKeyState();
    mWinPointerPos(window->handle);
    // The reaction may delete the window, so nothing may touch it after this call.
    current->React(window);
    return 0;
}

void Scene::Step() {
    enum { kOperate, kDelete, kReplaceItem, kPlace, kSend, kUser, kWindowManager };
    const int step = in_.Between(kOperate, kWindowManager);
    Slot& window = in_.OneOf(windows_);
    // An empty slot is filled whatever step was chosen, since the other steps need a window.
    if (!window)
        Keep(NewWindow(), window);
    else if (step == kDelete)
        Delete(window);
    else if (step == kReplaceItem)
        ReplaceItem(dynamic_cast<mStdWindow*>(window.get()));
    else if (step == kPlace)
        Place(*window);
    else if (step == kSend)
        Send(*window);
    else if (step == kUser)
        ActAsUser(window->handle);
    else if (step == kWindowManager)
        ActAsWindowManager(window->handle);
    else
        Operate(*window);
}

void Scene::Keep(Slot window, Slot& slot) {
    Delete(slot); // A handler may have filled it meanwhile, and may do so again.
    // The slot keeps the window that a handler put there, and the one passed in is destroyed with
    // the parameter.
    if (slot)
        return;
    slot = std::move(window);
    // Showing comes last because its handlers may empty the slot. Half of the windows are not
    // shown here.
    if (!in_.Flag())
        slot->Show(in_.Flag());
}

std::unique_ptr<mWindow> Scene::NewWindow() {
    enum { kTopLevel, kShape, kSelector };
    const int kind = in_.Between(kTopLevel, kSelector);
    mWindow* owner = AnyWindow();
    // The values in braces are read from left to right, so the same bytes describe the same window
    // with every compiler.
    const mWindowDesc desc{in_.Text().c_str(), in_.Rect(), nullptr, in_.Bits(16)};
    if (kind == kTopLevel)
        return std::make_unique<mStdWindow>(owner, desc, &handler_, in_.Bits(16));
    if (kind == kShape)
        return std::make_unique<mShapeControl>(owner, desc, &handler_);
    mTextTable table(in_.Flag() ? in_.Text().c_str() : "a\tb\nc");
    return std::make_unique<mGridSelector>(owner, desc, &handler_, table);
}

void Scene::Delete(Slot& slot) {
    // The slot is empty before the destructor runs, so handlers called from it cannot find the
    // window here and delete it twice. The window itself lives until this function returns, which
    // leaves time to part it from its items.
    const Slot window = std::move(slot);
    for (const auto& item : items_) {
        // A parted item has a null holder, which would equal the null window of an empty slot,
        // hence the test for null. The holder is cleared before the removal, so that the item's
        // destructor does not go to a deleted window.
        if (item && item->holder && item->holder == window.get())
            std::exchange(item->holder, nullptr)->RemoveItem(item.get());
    }
}

void Scene::ReplaceItem(mStdWindow* holder) {
    std::unique_ptr<Item>& item = in_.OneOf(items_);
    // The new item joins its window before the assignment destroys the old one. Without a holder,
    // as when the chosen window is not a top-level one, the old item just goes.
    item = holder ? std::make_unique<Item>(*this, in_.Rect(), *holder) : nullptr;
    if (item)
        item->anchors = in_.Bits(16);
}

void Scene::Operate(mWindow& window) {
    static constexpr int (mWindow::*kOperations[])() = {
        &mWindow::ShowNoActivate, &mWindow::HideNoDeactivate, &mWindow::Hide,
        &mWindow::Activate,       &mWindow::Deactivate,       &mWindow::SetFocus,
        &mWindow::ReleaseFocus,   &mWindow::Minimize,         &mWindow::Maximize,
        &mWindow::Restore,        &mWindow::Update,           &mWindow::StopTimer,
        &mWindow::Quit,
    };
    enum { kPlain, kShow, kSetText, kStartTimer, kCapture, kRelease, kDraw };
    // Half of the choices take an operation from the table. Otherwise byte 8, for example, gives 1
    // + 8 % 6 = 3, which starts a timer.
    switch (in_.Flag() ? in_.Between(kShow, kDraw) : kPlain) {
    case kShow:
        window.Show(in_.Flag());
        break;
    case kSetText:
        window.SetText(in_.Text().c_str());
        break;
    case kStartTimer:
        window.StartTimer(in_.Int());
        break;
    case kCapture:
        window.CaptureMouse();
        break;
    case kRelease:
        window.ReleaseMouse();
        break;
    case kDraw: {
        window.BeginDraw();
        // Closes the bracket even if the reaction throws, as Attempt demands. The reaction gets no
        // receiver, so it can only take any step, throw or do nothing.
        const platform::Finally end(mPsEndDrawing);
        mGpiPaint(in_.Rect(), mBrush::Default());
        React();
        break;
    }
    default:
        (window.*in_.OneOf(kOperations))();
    }
}

void Scene::Place(mWindow& window) {
    enum { kMoveTo, kMoveBy, kSizeTo, kSizeBy, kZOrder, kBehind, kReparent };
    const int how = in_.Between(kMoveTo, kReparent);
    // May be null or the window itself. Without another window, kBehind places the window behind
    // itself and kReparent moves it to the desktop.
    const mWindow* other = AnyWindow();
    if (how == kMoveTo)
        window.MoveTo(in_.Point());
    else if (how == kMoveBy)
        window.MoveBy(mVector(in_.Point()));
    else if (how == kSizeTo)
        window.SizeTo(in_.Size());
    else if (how == kSizeBy)
        window.SizeBy(mVector(in_.Point()));
    else if (how == kZOrder)
        window.SetZOrder(in_.Code(mZBOTTOM));
    else if (how == kBehind)
        window.PlaceBehind(other ? *other : window);
    else
        Reparent(window, other);
}

void Scene::Send(mWindow& window) {
    mMessage message{in_.OneOf(kMessageCodes), in_.Int(), in_.Int()};
    // Dispatch handles the message at once, inside the current step, while Post leaves it for a
    // later run of the desktop.
    if (in_.Flag())
        window.Dispatch(message);
    else
        window.Post(message);
}

void Scene::ActAsUser(HWND window) {
    enum { kClick, kMove, kPress, kRelease, kKeyDown, kKeyUp, kWait };
    const int action = in_.Between(kClick, kWait);
    const auto button = static_cast<USHORT>(in_.Between(VK_BUTTON1, VK_BUTTON3));
    // The three actions that move the pointer must stay first in the enum for this comparison to
    // hold.
    if (action <= kPress)
        screen_.MovePointer(window, {Short(), Short()});
    // A click is a press and a release in one step. A press alone leaves the button down, so that
    // later steps can move the pointer before a release.
    if (action == kClick || action == kPress)
        screen_.Press(button);
    if (action == kClick || action == kRelease)
        screen_.Release(button);
    if (action == kKeyDown)
        screen_.KeyDown(in_.Between(VK_NULL, VK_ENDDRAG), in_.Int());
    if (action == kKeyUp)
        screen_.KeyUp(in_.Between(VK_NULL, VK_ENDDRAG), in_.Int());
    // Gives 0 to 65535, so the amount is not negative.
    if (action == kWait)
        screen_.Advance(in_.Bits(16));
}

void Scene::ActAsWindowManager(HWND window) {
    using namespace platform;
    const HWND shown = DisplayWindowOf(window);
    const mRect r{Short(), Short(), Short(), Short()};
    const Box area{r.x1, r.y1, r.x2, r.y2};
    const bool on = in_.Flag();
    const SizeState states[] = {SizeState::Normal, SizeState::Minimized, SizeState::Maximized};
    // Every event is built before one is chosen, so the same number of values is read whichever is
    // injected. Nothing ties an event to the window's real state.
    const Event events[] = {PlaceEvent{shown, area},
                            ExposeEvent{shown, area},
                            FocusEvent{shown, on},
                            SizeStateEvent{shown, in_.OneOf(states)},
                            ModifierEvent{on, !on, on, !on, on, on, !on, on},
                            OffScreenEvent{shown},
                            CloseEvent{shown}};
    screen_.Display().Inject(in_.OneOf(events));
}

void Scene::CheckOwners() const {
    const auto lives = [this](const mListNode* node) {
        // Compares addresses without reading the node, so that even a pointer to a deleted window
        // can be tested.
        return std::ranges::count(windows_, node, &Slot::get) == 1;
    };
    for (const Slot& window : windows_) {
        Require(!window || !window->owner || lives(window->owner), "no owner is a deleted window");
        const auto* topLevel = dynamic_cast<const mStdWindow*>(window.get());
        // Each child is tested before its `next` is read, so the loop does not follow a link out
        // of a deleted window.
        for (auto* child = topLevel ? topLevel->children.head : nullptr; child; child = child->next)
            Require(lives(child), "no child is a deleted window");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    // The scene is a temporary, so its session ends with this statement and the next input starts
    // with a new one.
    Scene(in).Play();
    return 0;
}
