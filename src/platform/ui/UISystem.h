#pragma once
// The UI toolkit's engine module. Every frame it
//   PreUpdate:  lays out the active canvases when a press needs them (a drag or release of a
//               held widget places that widget alone), gives presses of the mouse and of each
//               finger to the top-most widget under them (later-drawn is on top; one press, one
//               widget) and passes this frame's typing to the focused text field;
//   PostUpdate: lays out again (after the game, the tweens and the panel animations moved
//               things) and rebuilds the draw list in window coordinates, unless nothing it
//               was made from has changed since (then the list and its revision stay).
// It never draws: the renderer executes drawList(). Layout needs no renderer, so hit tests and
// ScreenRectOf work in headless runs (tests, the autoplay pilot).
// The window size is the one the input reports (Input::screenSize), in the same coordinates as
// pointer and finger positions; a high-DPI renderer scales the draw list to its pixels.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

class Engine;
class Input;
class SceneObject;
class PointerHandler;
class UIOverlay;
class Canvas;
class Component;
class Button;

class UISystem : public Subsystem {
  public:
    // Adds itself to the engine; removes itself when destroyed.
    explicit UISystem(Engine& engine);
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The UI system of the current run, or null.
    static UISystem* Current();

    void PreUpdate() override;
    void PostUpdate() override;
    void SceneUnloading(Scene& scene) override;

    // What to draw this frame, in order. Its revision changes whenever it is rebuilt.
    const DrawList& drawList() const { return drawList_; }
    // Lays out now and rebuilds the draw list (PostUpdate does this when something changed).
    void Rebuild();
    // Draw lists made over the run (PostUpdate's skipped rebuilds do not count), for tests.
    std::uint64_t rebuilds() const { return rebuilds_; }
    // False where nothing ever draws the list (headless runs): PostUpdate then skips the
    // layout and the list. Presses, hit tests and ScreenRectOf lay out afresh either way.
    void SetDrawListWanted(bool wanted) { drawListWanted_ = wanted; }

    // The window rectangle of a UI object as laid out now; none when the object is not visible
    // on an active canvas. For pilots that click buttons where they are on screen.
    std::optional<UIRect> ScreenRectOf(const SceneObject& object);
    // The same for several objects after one layout: entry i for objects[i].
    std::vector<std::optional<UIRect>> ScreenRectsOf(
        const std::vector<const SceneObject*>& objects);
    // The object whose handler a press at this window position would reach, or null.
    SceneObject* HitTest(Vec2 position);

    void AddOverlay(UIOverlay* overlay);
    void RemoveOverlay(UIOverlay* overlay);

    // Presses a handler holds now (a handler that goes away forgets its presses).
    bool IsHeld(const PointerHandler* handler) const;
    void Forget(const PointerHandler* handler);

  private:
    // One laid-out object.
    struct Placement {
        UIRect rect;       // window coordinates
        Vec2 scale{1.0f};  // window units per canvas unit
    };
    // A place that takes presses, in drawing order.
    struct Target {
        const SceneObject* object = nullptr;
        PointerHandler* handler = nullptr;  // nearest handler on it or above it; may be null
        UIRect rect;
        UIRect clip;
        bool clipped = false;
    };
    struct Capture {
        PointerHandler* handler = nullptr;
        Placement placement;
    };
    struct Frame;
    struct NodeParts;
    class InputTrace;

    void Layout(DrawList* draw);
    void LayoutCanvas(Canvas& canvas, DrawList* draw);
    Frame CanvasFrame(const Canvas& canvas) const;
    static Placement PlacementIn(const Frame& frame);
    std::optional<Placement> PlaceAlone(const SceneObject& object) const;
    void Visit(const SceneObject& object, const Frame& parent, DrawList* draw);
    // Which of a node's components layout reads, classified once per component list: the exact
    // type checks and casts cost more than the layout itself when done for every node every
    // pass. Whether each is enabled is still read at every pass.
    struct CachedParts {
        enum class Kind : std::uint8_t { Rect, Image, Text, Panel, Mask, Handler };
        struct Entry {
            Kind kind;
            const Component* component;
            PointerHandler* handler;
            const Button* button;
        };
        std::uint64_t stamp = 0;
        std::vector<Entry> entries;  // in the node's component order
        bool canvas = false;         // the node carries a Canvas (enabled or not)
    };
    const CachedParts& CachedPartsOf(const SceneObject& object) const;
    NodeParts PartsOf(const SceneObject& object) const;
    // Everything of one node that its place, its drawing and its presses are made from.
    static void TakeInputs(const SceneObject& object, const NodeParts& parts, Vec2 canvasSize,
                           InputTrace& trace);
    // The window size and the canvases laid out, in order.
    void TakeFrameInputs(const std::vector<Canvas*>& canvases, InputTrace& trace) const;
    void CheckNode(const SceneObject& object, Vec2 canvasSize, InputTrace& trace) const;
    // True when a layout now would make the draw list there is: every input the last rebuild
    // read reads the same.
    bool DrawListCurrent();
    static Frame Place(const SceneObject& object, const NodeParts& parts, const Frame& parent);
    const Target* TargetAt(Vec2 position) const;
    const Placement* PlacementOf(const SceneObject* object) const;
    UIOverlay* ActiveOverlay() const;

    enum class InputLayout { None, HeldOnly, Full };
    InputLayout LayoutForInput(const Input& in) const;
    void PlaceHeld();
    void Press(std::int64_t pointer, Vec2 position);
    void Drag(std::int64_t pointer, Vec2 position);
    void Release(std::int64_t pointer, Vec2 position);
    PointerEvent EventFor(const Capture& c, std::int64_t pointer, Vec2 position) const;
    void CancelAll();
    void DropDeadCaptures();

    Engine& engine_;
    UISystem* previous_ = nullptr;
    Vec2 screen_{0.0f};
    DrawList drawList_;
    bool drawListWanted_ = true;
    std::unique_ptr<InputTrace> trace_;  // what drawList_ was made from; null: not known
    InputTrace* recording_ = nullptr;    // set while a rebuild lays out
    std::uint64_t rebuilds_ = 0;
    std::vector<Target> targets_;
    // Every object laid out this pass, in drawing order (looked up only for presses).
    std::vector<std::pair<const SceneObject*, Placement>> placements_;
    std::map<std::int64_t, Capture> captures_;  // ordered: cancels go out in pointer order
    std::vector<UIOverlay*> overlays_;
    mutable std::unordered_map<const SceneObject*, CachedParts> partsCache_;
    mutable std::vector<const SceneObject*> placeChain_;  // PlaceAlone's, kept between calls
    std::int64_t overlayPointer_ = 0;
    bool overlayHeld_ = false;
    Vec2 lastMouse_{0.0f};
};

}  // namespace platform
