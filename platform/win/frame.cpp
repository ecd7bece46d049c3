/*
 * Measures and paints frames and handles their messages. The flags decide the border and title
 * sizes, from which the conversions between a window's place and its inside follow. A window that
 * is no frame has no flags, so its measures are 0 and its inside is all of it.
 */
#include "platform/win/frame.h"

#include <algorithm>

#include "platform/gpi.h"
#include "platform/win/session.h"
#include "platform/win/tree.h"

namespace platform {
namespace {

constexpr int kThinBorder = 1;
constexpr int kThickBorder = 4;
constexpr int kTitleHeight = 23;
constexpr int kTitleIndent = 6;
constexpr int kTitleBaseline = 7;
constexpr std::size_t kLongestTitle = 255;

constexpr LONG kBorderColor = 0xCCCCCC;
constexpr LONG kOutlineColor = 0x404040;
constexpr LONG kTitleBarColor = 0x3C5A82;
constexpr LONG kTitleColor = 0xFFFFFF;

ULONG FlagsOf(const Window& window) {
    return window.frame ? window.frame->flags : 0;
}

int BorderWidth(const Window& window) {
    // The thick border wins when FCF_BORDER is set as well.
    if (FlagsOf(window) & (FCF_DLGBORDER | FCF_SIZEBORDER))
        return kThickBorder;
    return FlagsOf(window) & FCF_BORDER ? kThinBorder : 0;
}

int TitleHeight(const Window& window) {
    return FlagsOf(window) & FCF_TITLEBAR ? kTitleHeight : 0;
}

void DrawBox(HPS hps, LONG control, const Box& box, LONG color) {
    if (box.IsEmpty())
        return;
    const POINTL first{box.left, box.bottom};
    // The box excludes its right and top edges, but the drawing call includes its last corner: a
    // box from 0 to 10 is drawn from 0 to 9.
    const POINTL last{box.right - 1, box.top - 1};
    GpiSetColor(hps, color);
    GpiMove(hps, &first);
    GpiBox(hps, control, &last, 0, 0);
}

void DrawTitle(HPS hps, const Box& bar, const std::string& title) {
    DrawBox(hps, DRO_FILL, bar, kTitleBarColor);
    const POINTL start{bar.left + kTitleIndent, bar.bottom + kTitleBaseline};
    GpiSetColor(hps, kTitleColor);
    GpiMove(hps, &start);
    // Longer titles are cut to the first kLongestTitle characters; the stored text stays whole.
    GpiCharString(hps, static_cast<LONG>(std::min(title.size(), kLongestTitle)), title.c_str());
}

// The inside is filled too, for the sake of a client that is hidden or paints only part of itself.
void PaintFrame(const Window& frame) {
    const HPS hps = WinBeginPaint(frame.handle, NULLHANDLE, nullptr);
    const Box inside = Inside(frame);
    DrawBox(hps, DRO_FILL, frame.Bounds(), kBorderColor);
    // A frame on the desktop gets neither title nor outline here, since DecorationsOf describes
    // its decorations to the display.
    if (!frame.IsTopLevel() && TitleHeight(frame) > 0)
        DrawTitle(hps, {inside.left, inside.top, inside.right, inside.top + kTitleHeight},
                  frame.text);
    // The outline comes last because the fill covers the same edge pixels.
    if (!frame.IsTopLevel() && BorderWidth(frame) > 0)
        DrawBox(hps, DRO_OUTLINE, frame.Bounds(), kOutlineColor);
    WinEndPaint(hps);
}

} // namespace

Box Inside(const Window& window) {
    return AreaWithin(window, window.Bounds());
}

Box AreaWithin(const Window& window, const Box& place) {
    const int border = BorderWidth(window);
    const int left = place.left + border;
    const int bottom = place.bottom + border;
    // The limits keep a small frame's inside empty rather than inverted. With a border of 4 and a
    // width of 6, left is 4 and right would be 2, so right becomes 4.
    return {left, bottom, std::max(left, place.right - border),
            std::max(bottom, place.top - border - TitleHeight(window))};
}

// Undoes AreaWithin, except where that had to limit the result. With a thick border and a title
// bar, the area (0, 0, 200, 100) gives (-4, -4, 204, 127).
Box PlaceAround(const Window& window, const Box& area) {
    const int border = BorderWidth(window);
    return {area.left - border, area.bottom - border, area.right + border,
            area.top + border + TitleHeight(window)};
}

Decorations DecorationsOf(const Window& window) {
    const ULONG flags = FlagsOf(window);
    return {.border = BorderWidth(window) > 0,
            .titleBar = TitleHeight(window) > 0,
            .closeButton = (flags & FCF_SYSMENU) != 0,
            .minimizeButton = (flags & FCF_MINBUTTON) != 0,
            .maximizeButton = (flags & FCF_MAXBUTTON) != 0,
            .resizable = (flags & FCF_SIZEBORDER) != 0};
}

MRESULT FrameProcedure(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    Window& frame = *Windows().Peek(hwnd);
    const HWND client = RecipientOf(frame).handle;
    // The client decides about closing. When the recipient is the frame itself, the message must
    // go on to the default procedure, or the frame would send it to itself without end.
    if (msg == WM_CLOSE && client != hwnd)
        return WinSendMsg(client, msg, mp1, mp2);
    if (msg == WM_PAINT)
        PaintFrame(frame);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

} // namespace platform
