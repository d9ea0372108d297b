/*
 * Lays out the active canvases into window rectangles, press targets and a draw list, and keeps
 * the last draw list while nothing it was built from has changed. Rebuild runs Layout while
 * recording the inputs it reads; PostUpdate has DrawListCurrent read them again and rebuilds only
 * on a difference. Both walks must take the same inputs in the same order, so a new property that
 * affects layout or drawing has to go into TakeInputs. Queries such as HitTest run Layout without
 * drawing, which still replaces the shared lists of targets and placements.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/UIOverlay.h"

namespace platform {

namespace {

// Shrinks, then cuts, a text that would spill out of its rectangle (window units, the same
// scale the renderer multiplies by, so the fitting holds at every window size and DPI).
void Fit(const Text& text, DrawCommand& cmd) {
    const Font* font = cmd.bold ? Font::Bold() : Font::Regular();
    // Without a font there is nothing to measure with, so the command keeps its full text and
    // size.
    if (!font || cmd.fontSize <= 0.0f) return;
    Text::FitCache& c = text.fitCache;
    const Vec2 box{cmd.rect.w, cmd.rect.h};
    // The key covers what FitText is given; the font itself follows from bold. The cache lives in
    // the Text component, so it holds one fitting per label.
    if (c.text != cmd.text || c.px != cmd.fontSize || c.box != box || c.bold != cmd.bold ||
        c.wrap != cmd.wrap || c.align != cmd.align) {
        const FittedText fitted = FitText(*font, cmd.text, cmd.fontSize, box, cmd.align, cmd.wrap);
        // The values must stand in the order in which FitCache declares its fields.
        c = {cmd.text, cmd.fontSize, box, cmd.bold, cmd.wrap, cmd.align, fitted.text, fitted.px};
    }
    // Also needed on a cache hit, because the command arrives with the unfitted text and size.
    cmd.text = c.fittedText;
    cmd.fontSize = c.fittedPx;
}

UISystem* g_current = nullptr;
// Alpha at or below this is not drawn. Such a node still gets a placement and can still be a press
// target.
constexpr float kInvisibleAlpha = 1.0f / 512.0f;

UIRect Intersect(const UIRect& a, const UIRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return UIRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

// How a parent hands its space to its children: its rectangle in its own canvas units (origin
// bottom left, y up) and the map from those units to the window, px = o + (s.x * x, -s.y * y).
struct UISystem::Frame {
    Vec2 origin{0.0f};
    Vec2 size{0.0f};
    // The window position of the point (0, 0) in this frame's units.
    Vec2 o{0.0f};
    // Window units per canvas unit. It can be negative when a node has a negative scale.
    Vec2 s{1.0f};
    // Passed down unchanged, so a sliding panel travels the size of the whole canvas however deep
    // it sits.
    Vec2 canvasSize{0.0f};
    Vec4 tint{1.0f};
    bool takesPresses = true;
    // The nearest handler on this node or above it; null when there is none.
    PointerHandler* handler = nullptr;
    // Has a meaning only while clipped is true.
    UIRect clip;
    bool clipped = false;

    Vec2 Map(Vec2 p) const { return {o.x + s.x * p.x, o.y - s.y * p.y}; }
};

// The UI components of one node that layout and drawing read: the first of each kind, enabled
// ones only (a rectangle counts even when disabled).
struct UISystem::NodeParts {
    const RectTransform* rt = nullptr;
    const Image* image = nullptr;
    const Text* text = nullptr;
    const Button* button = nullptr;
    const PanelAnimator* panel = nullptr;
    bool mask = false;
    PointerHandler* handler = nullptr;
};

// The inputs a rebuild read, in reading order, and a second pass that reads them again and
// compares. Each node starts with its object and component-list stamp and ends with its count of
// active children, so equal words mean the same tree read the same way.
class UISystem::InputTrace {
  public:
    void Record() {
        words_.clear();
        texts_.clear();
        checking_ = false;
    }
    // Rewinds the cursors but keeps the recorded words, which the next calls of Take are compared
    // with.
    void Check() {
        word_ = text_ = 0;
        same_ = true;
        checking_ = true;
    }
    // False from the first input that differs; a recording is always the same.
    bool same() const { return same_; }
    // A second pass that reads fewer inputs can match as far as it goes; this catches the recorded
    // rest.
    bool AtEnd() const { return word_ == words_.size() && text_ == texts_.size(); }

    void Take(std::uint32_t v) {
        if (!checking_) {
            words_.push_back(v);
        } else if (same_) {
            // The bounds test covers a second pass that reads more than was recorded. After the
            // first mismatch nothing more is compared, so the result stays false.
            same_ = word_ < words_.size() && words_[word_] == v;
            ++word_;
        }
    }
    void Take(std::uint64_t v) {
        Take(static_cast<std::uint32_t>(v));
        Take(static_cast<std::uint32_t>(v >> 32));
    }
    void Take(bool v) { Take(static_cast<std::uint32_t>(v)); }
    void Take(int v) { Take(static_cast<std::uint32_t>(v)); }
    void Take(float v) {
        std::uint32_t bits;
        // Floats are compared by their bits: an unchanged NaN counts as equal, while 0 and -0
        // count as different.
        std::memcpy(&bits, &v, sizeof bits);
        Take(bits);
    }
    void Take(Vec2 v) {
        Take(v.x);
        Take(v.y);
    }
    void Take(const Vec4& v) {
        for (int i = 0; i < 4; ++i) Take(v[i]);
    }
    // Only the address is compared, not what lies behind it. Without this overload a pointer would
    // convert to bool, and two different non-null pointers would look the same.
    void Take(const void* p) {
        Take(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
    }
    void Take(const std::string& text) {
        if (!checking_) {
            // Texts have their own list and cursor, so whole strings are compared and not just a
            // digest.
            texts_.push_back(text);
        } else if (same_) {
            same_ = text_ < texts_.size() && texts_[text_] == text;
            ++text_;
        }
    }

  private:
    std::vector<std::uint32_t> words_;
    std::vector<std::string> texts_;
    std::size_t word_ = 0, text_ = 0;
    bool same_ = true;
    bool checking_ = false;
};

UISystem::UISystem(Engine& engine) : engine_(engine), previous_(g_current) {
    g_current = this;
    engine_.AddSubsystem(this);
}

UISystem::~UISystem() {
    engine_.RemoveSubsystem(this);
    // Makes the system that was current before this one current again, which relies on systems
    // being destroyed in the reverse order of their creation.
    g_current = previous_;
}

UISystem* UISystem::Current() {
    return g_current;
}

void UISystem::Rebuild() {
    screen_ = engine_.input().screenSize();
    drawList_.Clear();
    // The trace is missing on the first build and after a build that contained an overlay.
    if (!trace_) trace_ = std::make_unique<InputTrace>();
    trace_->Record();
    // Set only around this Layout call, so the layouts run for queries add nothing to the trace.
    recording_ = trace_.get();
    Layout(&drawList_);
    recording_ = nullptr;
    bool overlaid = false;
    for (UIOverlay* o : overlays_)
        if (o->OverlayActive()) {
            o->AppendDraw(drawList_, screen_);
            overlaid = true;
        }
    // An overlay's drawing is its own (a dialog's countdown), so it is never taken as unchanged.
    if (overlaid) trace_.reset();
    // One counter serves all systems, so lists rebuilt by two different systems do not share a
    // revision.
    static std::uint64_t revisions = 0;
    drawList_.revision = ++revisions;
    ++rebuilds_;
}

void UISystem::PostUpdate() {
    if (drawListWanted_ && !DrawListCurrent()) Rebuild();
}

namespace {
// The canvases a layout starts from: active, and not inside another canvas, which lays them
// out as part of itself.
std::vector<Canvas*> TopCanvases() {
    std::vector<Canvas*> out = Canvas::ActiveInOrder();
    // The remaining canvases keep their order, which matters because later ones are drawn over
    // earlier ones and are hit first.
    out.erase(
        std::remove_if(out.begin(), out.end(),
                       [](Canvas* c) {
                           const SceneObject* o = c->object();
                           return !o || !c->IsActiveAndEnabled() ||
                                  (o->parent() && o->parent()->GetComponentInParent<Canvas>());
                       }),
        out.end());
    return out;
}
}  // namespace

void UISystem::TakeFrameInputs(const std::vector<Canvas*>& canvases, InputTrace& trace) const {
    trace.Take(screen_);
    trace.Take(static_cast<std::uint32_t>(canvases.size()));
    for (const Canvas* c : canvases) {
        trace.Take(c);
        trace.Take(c->object());
        // The scale stands for the canvas's settings: a change there matters to the layout only if
        // it changes the scale for this window.
        trace.Take(c->ScaleFor(screen_));
    }
}

void UISystem::TakeInputs(const SceneObject& object, const NodeParts& n, Vec2 canvasSize,
                          InputTrace& trace) {
    trace.Take(&object);
    // The address alone could belong to a new object in reused memory; the stamp tells the two
    // apart.
    trace.Take(object.componentsStamp());
    trace.Take(n.rt);
    trace.Take(n.image);
    trace.Take(n.text);
    trace.Take(n.panel);
    // The button needs no entry of its own, since PartsOf derives it from the same component as
    // the handler.
    trace.Take(n.handler);
    trace.Take(n.mask);
    const Vec3& p = object.localPosition();
    const Vec3& ls = object.localScale();
    // Only x and y are taken, because Place reads neither z nor rotation.
    trace.Take(Vec2(p.x, p.y));
    trace.Take(Vec2(ls.x, ls.y));
    if (n.rt) {
        trace.Take(n.rt->anchorMin);
        trace.Take(n.rt->anchorMax);
        trace.Take(n.rt->pivot);
        trace.Take(n.rt->sizeDelta);
    }
    if (n.panel) {
        // The results are recorded, not the panel's state or progress, so a panel forces a rebuild
        // only while its offset, scale, alpha or press handling really changes.
        trace.Take(n.panel->Offset(canvasSize));
        trace.Take(n.panel->Scale());
        trace.Take(n.panel->Alpha());
        trace.Take(n.panel->TakesPresses());
    }
    if (n.button) {
        trace.Take(n.button->VisualScale());
        trace.Take(n.button->Tint());
    }
    if (n.image) {
        // The texture counts by identity; new pixels in the same texture are not seen as a change.
        trace.Take(n.image->sprite.texture.get());
        trace.Take(n.image->sprite.uv);
        trace.Take(n.image->color);
        trace.Take(n.image->cornerRadius);
        trace.Take(n.image->raycastTarget);
    }
    if (n.text) {
        trace.Take(n.text->text);
        trace.Take(n.text->fontSize);
        trace.Take(n.text->bold);
        trace.Take(n.text->color);
        trace.Take(static_cast<int>(n.text->alignment));
        trace.Take(n.text->wrap);
        trace.Take(n.text->raycastTarget);
        trace.Take(static_cast<int>(n.text->fit));
    }
}

// The comparing twin of Visit: the same inputs, the same order of children and the same closing
// count, but no placing or drawing. A change to the reading order in one of them must be made in
// the other.
void UISystem::CheckNode(const SceneObject& object, Vec2 canvasSize, InputTrace& trace) const {
    TakeInputs(object, PartsOf(object), canvasSize, trace);
    std::uint32_t active = 0;
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) {
            // Leaving without the closing count does no harm, as the comparison has already
            // failed.
            if (!trace.same()) return;
            CheckNode(*child, canvasSize, trace);
            ++active;
        }
    // The count tells apart trees that list the same nodes in the same order, such as a child
    // holding a grandchild and two siblings.
    trace.Take(active);
}

bool UISystem::DrawListCurrent() {
    // Rebuild drops the trace after drawing an overlay, so the list is also built afresh once that
    // overlay has closed.
    if (!trace_) return false;
    for (const UIOverlay* o : overlays_)
        if (o->OverlayActive()) return false;
    screen_ = engine_.input().screenSize();
    InputTrace& trace = *trace_;
    trace.Check();
    const std::vector<Canvas*> canvases = TopCanvases();
    TakeFrameInputs(canvases, trace);
    for (const Canvas* c : canvases) {
        if (!trace.same()) return false;
        // Computed as in LayoutCanvas, so panels report their offsets for the same canvas size as
        // during the recording.
        const Vec2 canvasSize = CanvasFrame(*c).canvasSize;
        std::uint32_t active = 0;
        for (const auto& child : c->object()->children())
            if (child->activeInHierarchy()) {
                if (!trace.same()) return false;
                CheckNode(*child, canvasSize, trace);
                ++active;
            }
        trace.Take(active);
    }
    // Both halves are needed: no input differed, and none of the recorded ones was left unread.
    return trace.same() && trace.AtEnd();
}

// Fills targets_ and placements_ from scratch, parents before children and canvases in order,
// which is the drawing order TargetAt relies on. A null draw gives the geometry alone, for
// queries.
void UISystem::Layout(DrawList* draw) {
    targets_.clear();
    placements_.clear();

    const std::vector<Canvas*> canvases = TopCanvases();
    if (recording_) TakeFrameInputs(canvases, *recording_);
    for (Canvas* c : canvases) LayoutCanvas(*c, draw);
    // Entries of objects that are gone are never read (their stamps cannot come back), but
    // they would pile up over menus and matches; start afresh once they outnumber the living.
    if (partsCache_.size() > 2 * placements_.size() + 1024) partsCache_.clear();
}

UISystem::Frame UISystem::CanvasFrame(const Canvas& canvas) const {
    const float scale = canvas.ScaleFor(screen_);
    Frame root;
    // The canvas's size in its own units: a 1920 x 1080 window at scale 0.5 is 3840 x 2160 units.
    root.size = screen_ / scale;
    root.canvasSize = root.size;
    // Canvas units start at the bottom left while window y runs down, so the origin maps to the
    // window's lower edge. At scale 0.5 and height 1080, the point (100, 100) lands at (50, 1030).
    root.o = {0.0f, screen_.y};
    root.s = {scale, scale};
    return root;
}

void UISystem::LayoutCanvas(Canvas& canvas, DrawList* draw) {
    const Frame root = CanvasFrame(canvas);
    const SceneObject& object = *canvas.object();
    // The canvas object covers the whole window whatever rectangle it carries. Only its children
    // go through Visit, so an image on the canvas object itself is not drawn.
    placements_.emplace_back(&object, Placement{UIRect{0.0f, 0.0f, screen_.x, screen_.y}, root.s});
    std::uint32_t active = 0;
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) {
            Visit(*child, root, draw);
            ++active;
        }
    if (recording_) recording_->Take(active);
}

// Sorts an object's components by kind once and reuses the result until the object's stamp
// changes, which saves the type checks on each layout and comparison.
const UISystem::CachedParts& UISystem::CachedPartsOf(const SceneObject& object) const {
    CachedParts& cached = partsCache_[&object];
    if (cached.stamp == object.componentsStamp()) return cached;
    cached.stamp = object.componentsStamp();
    cached.entries.clear();
    cached.canvas = false;
    using Kind = CachedParts::Kind;
    for (const auto& c : object.components()) {
        Component* comp = c.get();
        // A separate flag, because a canvas is not a part to draw; PlaceAlone uses it to find the
        // top canvas.
        if (dynamic_cast<const Canvas*>(comp)) cached.canvas = true;
        // Exact type checks first: they are much cheaper than casts across the hierarchy.
        const std::type_info& type = typeid(*comp);
        // The match is exact, so a class derived from RectTransform, Image or Text would not be
        // recognised as one here.
        if (type == typeid(RectTransform)) {
            cached.entries.push_back({Kind::Rect, comp, nullptr, nullptr});
        } else if (type == typeid(Image)) {
            cached.entries.push_back({Kind::Image, comp, nullptr, nullptr});
        } else if (type == typeid(Text)) {
            cached.entries.push_back({Kind::Text, comp, nullptr, nullptr});
        } else if (type == typeid(PanelAnimator)) {
            cached.entries.push_back({Kind::Panel, comp, nullptr, nullptr});
        } else if (type == typeid(RectMask)) {
            cached.entries.push_back({Kind::Mask, comp, nullptr, nullptr});
        } else if (auto* handler = dynamic_cast<PointerHandler*>(comp)) {
            // The casts to handler and button are stored too, so PartsOf needs only static casts.
            cached.entries.push_back(
                {Kind::Handler, comp, handler, dynamic_cast<const Button*>(handler)});
        }
    }
    return cached;
}

UISystem::NodeParts UISystem::PartsOf(const SceneObject& object) const {
    NodeParts n;
    using Kind = CachedParts::Kind;
    for (const CachedParts::Entry& e : CachedPartsOf(object).entries) {
        if (e.kind == Kind::Rect) {
            if (!n.rt) n.rt = static_cast<const RectTransform*>(e.component);
            continue;
        }
        // The enabled flag is read on each call and is not part of the cached entry. Disabling a
        // component empties its slot, which the trace then sees as a changed pointer.
        if (!e.component->enabled()) continue;
        switch (e.kind) {
            case Kind::Image:
                if (!n.image) n.image = static_cast<const Image*>(e.component);
                break;
            case Kind::Text:
                if (!n.text) n.text = static_cast<const Text*>(e.component);
                break;
            case Kind::Panel:
                if (!n.panel) n.panel = static_cast<const PanelAnimator*>(e.component);
                break;
            case Kind::Mask:
                n.mask = true;
                break;
            case Kind::Handler:
                // The first enabled handler wins. If it is not a button, the button slot stays
                // null even when a Button follows on the same object.
                if (!n.handler) {
                    n.handler = e.handler;
                    n.button = e.button;
                }
                break;
            case Kind::Rect:
                break;
        }
    }
    return n;
}

// The node's frame inside its parent's: anchors, size and pivot, moved by a panel's animation
// and scaled about the pivot by the node, its panel and its button; tint and presses inherited.
UISystem::Frame UISystem::Place(const SceneObject& object, const NodeParts& n,
                                const Frame& parent) {
    // Without a rectangle an object fills its parent, offset by its node position.
    const Vec2 anchorMin = n.rt ? n.rt->anchorMin : Vec2(0.0f);
    const Vec2 anchorMax = n.rt ? n.rt->anchorMax : Vec2(1.0f);
    const Vec2 pivot = n.rt ? n.rt->pivot : Vec2(0.5f);
    const Vec2 sizeDelta = n.rt ? n.rt->sizeDelta : Vec2(0.0f);
    const Vec3& local = object.localPosition();

    // With a 400 x 300 parent at origin 0, anchors and pivot (1, 1), size (100, 50) and position
    // (-20, -20), both anchors lie at (400, 300), the pivot at (380, 280) and the origin at (280,
    // 230).
    const Vec2 anchorLo = parent.origin + parent.size * anchorMin;
    const Vec2 anchorHi = parent.origin + parent.size * anchorMax;
    const Vec2 size = (anchorHi - anchorLo) + sizeDelta;
    // The position counts from a point between the anchors, chosen by the pivot; when the anchors
    // meet, that is the anchor itself.
    Vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * pivot + Vec2(local.x, local.y);
    if (n.panel) pivotAt += n.panel->Offset(parent.canvasSize);

    // Starting from a copy hands down tint, press state, handler, clip and canvas size; the lines
    // below change only what this node affects.
    Frame f = parent;
    f.origin = pivotAt - size * pivot;
    f.size = size;
    const Vec3& ls = object.localScale();
    float k = 1.0f;
    if (n.panel) k *= n.panel->Scale();
    if (n.button) k *= n.button->VisualScale();
    const Vec2 scale{ls.x * k, ls.y * k};
    // Scaling about the pivot: map'(p) = map(pivot + scale * (p - pivot)).
    const Vec2 pivotPx = parent.Map(pivotAt);
    f.s = parent.s * scale;
    // Solved so that the pivot keeps its window position. With a parent scale of 1, a pivot at x =
    // 100 and a scale of 0.5, o.x is 50, and 50 + 0.5 * 100 is 100 again. The sign differs for y
    // because window y runs down.
    f.o = {pivotPx.x - f.s.x * pivotAt.x, pivotPx.y + f.s.y * pivotAt.y};

    if (n.button) f.tint *= n.button->Tint();
    if (n.panel) {
        f.tint.a *= n.panel->Alpha();
        // Once a panel refuses presses, nothing below it can accept them again.
        f.takesPresses = f.takesPresses && n.panel->TakesPresses();
    }
    // Replaces the inherited handler for this node and its subtree, so a press goes to the nearest
    // one upwards.
    if (n.handler) f.handler = n.handler;
    return f;
}

namespace {

void DrawNode(const Image* image, const Text* text, const UIRect& rect, Vec2 absScale, Vec4 tint,
              DrawList& draw) {
    if (image) {
        DrawCommand cmd;
        cmd.kind = image->sprite.texture ? DrawCommand::Kind::Image : DrawCommand::Kind::Rect;
        cmd.rect = rect;
        cmd.color = image->color * tint;
        // The smaller of the two scales keeps corners from outgrowing the short side when a node
        // is scaled unevenly.
        cmd.cornerRadius = image->cornerRadius * std::min(absScale.x, absScale.y);
        cmd.texture = image->sprite.texture;
        cmd.uv = image->sprite.uv;
        if (cmd.color.a > kInvisibleAlpha) draw.commands.push_back(std::move(cmd));
    }
    if (text && !text->text.empty()) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.rect = rect;
        cmd.color = text->color * tint;
        cmd.text = text->text;
        // Text follows the vertical scale only; a horizontal stretch widens its box but not its
        // glyphs.
        cmd.fontSize = text->fontSize * absScale.y;
        cmd.bold = text->bold;
        cmd.wrap = text->wrap;
        cmd.align = text->alignment;
        // Comes after the other fields are set, because Fit reads the rectangle, size, weight,
        // wrapping and alignment from the command.
        if (text->fit == TextFit::ShrinkThenEllipsis) Fit(*text, cmd);
        if (cmd.color.a > kInvisibleAlpha) draw.commands.push_back(std::move(cmd));
    }
}

void PushClip(const UIRect& clip, DrawList& draw) {
    DrawCommand push;
    push.kind = DrawCommand::Kind::PushClip;
    push.rect = clip;
    draw.commands.push_back(std::move(push));
}

void PopClip(DrawList& draw) {
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopClip;
    draw.commands.push_back(std::move(pop));
}

}  // namespace

UISystem::Placement UISystem::PlacementIn(const Frame& f) {
    // The flipped y axis or a negative scale can swap the corners, so minimum and absolute
    // difference are used to give a rectangle with a non-negative size.
    const Vec2 a = f.Map(f.origin), b = f.Map(f.origin + f.size);
    return {
        UIRect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)},
        Vec2{std::fabs(f.s.x), std::fabs(f.s.y)}};
}

void UISystem::Visit(const SceneObject& object, const Frame& parent, DrawList* draw) {
    const NodeParts n = PartsOf(object);
    // Must come before the children are visited, since CheckNode also takes a node ahead of its
    // children.
    if (recording_) TakeInputs(object, n, parent.canvasSize, *recording_);
    Frame f = Place(object, n, parent);

    const Placement placed = PlacementIn(f);
    const UIRect& rect = placed.rect;
    const Vec2 absScale = placed.scale;
    // Recorded for invisible nodes as well, so their rectangles can still be asked for.
    placements_.emplace_back(&object, placed);

    if (draw && f.tint.a > kInvisibleAlpha)
        DrawNode(n.image, n.text, rect, absScale, f.tint, *draw);

    // A handler makes its node a target even without an image or text.
    const bool target = (n.image && n.image->raycastTarget) || (n.text && n.text->raycastTarget) ||
                        (n.handler != nullptr);
    // Uses the parent's clip: a mask limits its children, not the node that carries it. The
    // handler may be null, and such a target still covers what lies under it.
    if (target && f.takesPresses)
        targets_.push_back(Target{&object, f.handler, rect, parent.clip, parent.clipped});

    if (n.mask) {
        // Nested masks narrow each other, so a child shows only where all the masks above it
        // overlap.
        f.clip = parent.clipped ? Intersect(parent.clip, rect) : rect;
        f.clipped = true;
        if (draw) PushClip(f.clip, *draw);
    }
    std::uint32_t active = 0;
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) {
            Visit(*child, f, draw);
            ++active;
        }
    if (recording_) recording_->Take(active);
    // Popped after the whole subtree and under the same condition as the push, which keeps the
    // clip commands balanced.
    if (n.mask && draw) PopClip(*draw);
}

// The place Layout gives one object, found down its own chain of parents only: the canvas that
// Layout would lay it out in (the top-most one above it), then each node below it.
std::optional<UISystem::Placement> UISystem::PlaceAlone(const SceneObject& object) const {
    // A member buffer reused between calls to avoid allocating; its contents last only until the
    // next call.
    std::vector<const SceneObject*>& chain = placeChain_;  // object first, top canvas's last
    chain.clear();
    std::size_t top = 0;
    bool found = false;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        chain.push_back(o);
        if (CachedPartsOf(*o).canvas) {
            // Overwritten by each canvas further up, so after the loop it holds the top-most one.
            top = chain.size() - 1;
            found = true;
        }
    }
    if (!found) return std::nullopt;
    const Canvas* canvas = Canvas::FirstActiveOn(*chain[top]);
    if (!canvas) return std::nullopt;
    // Uses screen_ as it was last set; unlike the other queries, this one does not refresh it.
    Frame f = CanvasFrame(*canvas);
    if (top == 0) return Placement{UIRect{0.0f, 0.0f, screen_.x, screen_.y}, f.s};
    // Walks from just below the canvas down to the object. For object, panel, canvas, top is 2 and
    // the loop visits 1, then 0.
    for (std::size_t i = top; i-- > 0;) {
        const SceneObject& node = *chain[i];
        // Layout skips inactive nodes, so an object under one has no place there either.
        if (!node.activeInHierarchy()) return std::nullopt;
        f = Place(node, PartsOf(node), f);
    }
    return PlacementIn(f);
}

std::optional<UIRect> UISystem::ScreenRectOf(const SceneObject& object) {
    screen_ = engine_.input().screenSize();
    // Runs a full layout for one rectangle; for several objects ScreenRectsOf shares a single one.
    Layout(nullptr);
    const Placement* p = PlacementOf(&object);
    if (!p) return std::nullopt;
    return p->rect;
}

std::vector<std::optional<UIRect>> UISystem::ScreenRectsOf(
    const std::vector<const SceneObject*>& objects) {
    screen_ = engine_.input().screenSize();
    Layout(nullptr);
    std::vector<std::optional<UIRect>> rects;
    rects.reserve(objects.size());
    for (const SceneObject* o : objects) {
        const Placement* p = PlacementOf(o);
        // Objects without a placement get an empty entry, so results match the input by index.
        rects.push_back(p ? std::optional<UIRect>(p->rect) : std::nullopt);
    }
    return rects;
}

// A linear search that only compares addresses. The returned pointer leads into placements_ and is
// good until the next Layout.
const UISystem::Placement* UISystem::PlacementOf(const SceneObject* object) const {
    for (const auto& [o, p] : placements_)
        if (o == object) return &p;
    return nullptr;
}

const UISystem::Target* UISystem::TargetAt(Vec2 p) const {
    // Targets were added in drawing order, so the search from the back finds the top-most one
    // first.
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        if (!it->rect.Contains(p)) continue;
        if (it->clipped && !it->clip.Contains(p)) continue;
        return &*it;
    }
    return nullptr;
}

SceneObject* UISystem::HitTest(Vec2 position) {
    screen_ = engine_.input().screenSize();
    Layout(nullptr);
    const Target* t = TargetAt(position);
    // A top-most target without a handler gives null and does not let the search go on to what
    // lies beneath. Overlays are not considered here.
    return t && t->handler ? t->handler->object() : nullptr;
}

void UISystem::AddOverlay(UIOverlay* overlay) {
    // Null and repeated overlays are ignored. The list does not own its overlays, so each must be
    // removed before it is destroyed.
    if (overlay && std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end())
        overlays_.push_back(overlay);
}

void UISystem::RemoveOverlay(UIOverlay* overlay) {
    overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), overlay), overlays_.end());
}

UIOverlay* UISystem::ActiveOverlay() const {
    // Searched from the back because later overlays are drawn over earlier ones.
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if ((*it)->OverlayActive()) return *it;
    return nullptr;
}

}  // namespace platform
