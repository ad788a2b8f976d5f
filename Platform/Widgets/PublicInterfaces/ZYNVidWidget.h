// Styled widgets, headless: every widget keeps its properties in memory. A
// widget made under another widget belongs to it and dies with it; windows
// (dialogs, message boxes) belong to their creator. Layout containers (grids,
// a dialog's applicative widget) refer to the widgets they place without
// owning them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ZYNCommand.h"
#include "ZYNString.h"

// Flags of a grid placement: which sides of its cell the widget sticks to.
constexpr unsigned ZYNVidStickLeft = 1;
constexpr unsigned ZYNVidStickRight = 2;
constexpr unsigned ZYNVidStickTop = 4;
constexpr unsigned ZYNVidStickBottom = 8;
constexpr unsigned ZYNVidStickAll = ZYNVidStickLeft | ZYNVidStickRight | ZYNVidStickTop | ZYNVidStickBottom;

// Where a widget sits in a grid: its cell, its spans, its stick flags.
struct ZYNVidGridConstraints {
  int column = 0;
  int row = 0;
  int columnSpan = 1;
  int rowSpan = 1;
  unsigned flags = 0;

  ZYNVidGridConstraints() = default;
  ZYNVidGridConstraints(int c, int r, int cs, int rs, unsigned f)
      : column(c), row(r), columnSpan(cs), rowSpan(rs), flags(f) {}
  bool operator==(const ZYNVidGridConstraints&) const = default;
};

class ZYNSYPEvent;
class ZYNSYPEventArgs;
class ZYNSYPEventFactory;
class ZYNSYPEventHandler;

class ZYNVidWidget : public ZYNCommand {
  ZYN_DECLARE_CLASS(ZYNVidWidget)
 public:
  // Kept by `father` when that is a widget, else by the creator.
  ZYNVidWidget(ZYNCommand* father, const ZYNString& name);

  void SetMinimumSize(int width, int height) { _minimumSize = {width, height}; }
  std::pair<int, int> GetMinimumSize() const { return _minimumSize; }
  void SetVisible(bool visible) { _visible = visible; }
  bool IsVisible() const { return _visible; }

  // A widget is made disabled; its panel enables it when it shows it. The
  // change is announced as the property "EnableFlag".
  void SetEnableFlag(unsigned char flag);
  unsigned char GetEnableState() const { return _enableFlag; }

  // The framework's event factory, or null when it is not available.
  static ZYNSYPEventFactory* GetEventFactory();
  // Runs `handler` (a reference is kept for the widget's life) when `event`
  // is dispatched from this widget, or reaches it from a widget below.
  HRESULT AddHandler(ZYNSYPEvent* event, ZYNSYPEventHandler* handler, int mode);
  // Runs the handlers of the event of `args` on this widget, then, for an
  // event that propagates, on the widgets above it until one consumes it.
  // 1 when dispatched, 0 for null arguments or an argument without event.
  int Dispatch(ZYNSYPEventArgs* args);
  // The framework's own events: a press on the widget, and the pointer
  // entering it.
  static ZYNSYPEvent* PressEvent();
  static ZYNSYPEvent* EntryEvent();

  // The resource file of the class (i = 0) or of its i-th base.
  virtual ZYNString GetResourceFilename(int i);

  // Every widget answers ZYNISYPIntrospectable.
  HRESULT QueryInterface(const IID& iid, void** out) override;

  // Stand-in side: the widget tree.
  struct LayoutSlot {
    ZYNVidWidget* child;
    ZYNVidGridConstraints constraints;
  };
  // The widget that keeps this one, or null.
  ZYNVidWidget* GetOwner() const { return _owner; }
  // The widgets this one keeps, in the order they were made.
  const std::vector<ZYNVidWidget*>& GetChildren() const { return _children; }
  // The first widget of that name kept below this one (depth first), or null.
  ZYNVidWidget* FindChild(const ZYNString& name) const;
  // The container that places this widget, or null.
  ZYNVidWidget* GetLayoutParent() const { return _layoutParent; }
  // The widgets this one places, in placement order.
  const std::vector<LayoutSlot>& GetLayoutChildren() const { return _layout; }
  // The slot of a placed widget, or null.
  const LayoutSlot* FindLayoutSlot(const ZYNVidWidget* child) const;
  // Name and value of every property, for listings.
  using Properties = std::vector<std::pair<std::string, std::string>>;
  Properties GetProperties() const;

  void RequestDelayedDestruction() override;

 protected:
  enum class Keeping { ByFatherWidget, ByCreator };
  ZYNVidWidget(ZYNCommand* father, const ZYNString& name, Keeping keeping);
  ~ZYNVidWidget() override;

  virtual void DescribeProperties(Properties& out) const;
  // Places `child` in this container (moving it from any other one).
  // E_INVALIDARG for a null child or the container itself.
  HRESULT PlaceChild(ZYNVidWidget* child, const ZYNVidGridConstraints& constraints);
  void ClearLayout();
  // Destroys a widget this one keeps.
  void DestroyChild(ZYNVidWidget* child);

 private:
  struct Handlers;
  void Unplace();
  void RunHandlers(ZYNSYPEventArgs* args);
  ZYNVidWidget* _owner = nullptr;
  std::vector<ZYNVidWidget*> _children;
  ZYNVidWidget* _layoutParent = nullptr;
  std::vector<LayoutSlot> _layout;
  std::pair<int, int> _minimumSize{0, 0};
  bool _visible = true;
  unsigned char _enableFlag = 0;
  std::unique_ptr<Handlers> _handlers;
};
