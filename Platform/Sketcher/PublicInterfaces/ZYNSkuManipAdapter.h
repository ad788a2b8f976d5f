// The sketcher's adapter of manipulation commands: a command that moves an
// object of a 2D editor with a manipulator. A subclass creates the
// manipulator when it starts, receives the manipulator's indications and
// transformations, and tells the adapter where the object lies on its sheet
// and how the adapter should behave (four switches and the layout test).
#pragma once

#include "ZYN2DManipulator.h"
#include "ZYNCommand.h"
#include "ZYNMathTransformation2D.h"
#include "ZYNWeakRef.h"

class ZYNFrmEditor;

// What a start tells the select command: 1 means the command has nothing to
// do and ends at once.
using ZYNStatusChangeRC = int;

class ZYNSkuManipAdapter : public ZYNCommand {
  ZYN_DECLARE_CLASS(ZYNSkuManipAdapter)
 public:
  // The object is the one the command moves (held weakly: the command never
  // keeps it alive); the identifiers are those of the geometry the sketcher
  // works with and of its 2D visualisation.
  ZYNSkuManipAdapter(ZYNBaseUnknown* object, ZYNFrmEditor* editor, const IID& firstInterface,
                     const IID& secondInterface);

  // Starts listening to the manipulator's notifications; answers the status
  // that the platform chose for this start.
  virtual ZYNStatusChangeRC StartSelectCmd(ZYNFrmEditor* editor);
  virtual void ResetTransformation();
  virtual HRESULT OnTransformationNotification(ZYNCommand* manipulator, ZYNNotification* notification);
  virtual HRESULT OnIndicationNotification(ZYNCommand* manipulator, ZYNNotification* notification);
  virtual bool IsFirstSwitchOn();
  virtual bool IsSecondSwitchOn();
  virtual bool IsThirdSwitchOn();
  virtual bool IsLayoutView();
  virtual bool IsFourthSwitchOn();
  virtual ZYNMathTransformation2D GetViewToSheetTransformation();
  // Stops listening to the manipulator.
  virtual void EndSelectCmd(ZYNFrmEditor* editor);
  virtual bool IsMaxSelMovable();
  virtual bool IsCompassRulerAvailable();

  // What the select command reads.
  // The object while it lives, else null.
  ZYNBaseUnknown_var GetObject() const { return _object.Get(); }
  ZYNFrmEditor* GetEditor() const { return _editor; }
  const IID& GetFirstInterface() const { return _firstInterface; }
  const IID& GetSecondInterface() const { return _secondInterface; }
  ZYN2DManipulator* GetManipulator() const { return _manipulator; }
  const ZYNMathPoint2D& GetCurrentPoint() const { return _currentPoint; }
  const ZYNMathVector2D& GetCurrentTranslation() const { return _currentTranslation; }
  bool IsListening() const { return !_listening.empty(); }

 protected:
  ~ZYNSkuManipAdapter() override;
  // Takes over the caller's reference; a manipulator set before is let go.
  // The adapter releases its manipulator when it is destroyed.
  void SetManipulator(ZYN2DManipulator* manipulator);

  ZYNMathPoint2D _currentPoint;
  ZYNMathVector2D _currentTranslation;

 private:
  void DropManipulator();
  ZYNBaseUnknown_WR _object;
  ZYNFrmEditor* _editor;
  ZYNBaseUnknown_var _editorHold;  // keeps _editor valid while the command lives
  IID _firstInterface;
  IID _secondInterface;
  ZYN2DManipulator* _manipulator = nullptr;
  std::vector<int> _listening;
};
