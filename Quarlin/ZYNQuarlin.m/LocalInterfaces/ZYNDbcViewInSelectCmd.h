// The command that drags a view of a drafting editor with a 2D manipulator:
// it adds up the moves the manipulator reports and tells the sketcher's
// adapter where the view lies on its sheet.
#pragma once

#include "ZYNDrwCoordConverter.h"
#include "ZYNMathTransformation2D.h"
#include "ZYNSkuManipAdapter.h"

class ZYNDbcViewInSelectCmd : public ZYNSkuManipAdapter {
  ZYN_DECLARE_CLASS(ZYNDbcViewInSelectCmd)
 public:
  // `object` stands for the dragged view.
  ZYNDbcViewInSelectCmd(ZYNBaseUnknown* object, ZYNFrmEditor* editor, const IID& firstInterface,
                        const IID& secondInterface);

  ZYNStatusChangeRC StartSelectCmd(ZYNFrmEditor* editor) override;
  void ResetTransformation() override;
  // E_UNEXPECTED, nothing changed, for a notification of any manipulator
  // but the command's own, one that carries no step, or a step whose
  // accumulated move has no view coordinates (a view of scale 0).
  HRESULT OnTransformationNotification(ZYNCommand* manipulator, ZYNNotification* notification) override;
  HRESULT OnIndicationNotification(ZYNCommand* manipulator, ZYNNotification* notification) override;
  // Off while "ZYN_SPM_LA" is set.
  bool IsFirstSwitchOn() override;
  bool IsSecondSwitchOn() override;
  bool IsThirdSwitchOn() override;
  bool IsLayoutView() override;
  bool IsFourthSwitchOn() override;
  // The identity when the view's placement gives no matrix.
  ZYNMathTransformation2D GetViewToSheetTransformation() override;

  // The moves since the start, in sheet coordinates, the latest applied last.
  const ZYNMathTransformation2D& GetAccumulatedTransformation() const { return _transformation; }

 protected:
  ~ZYNDbcViewInSelectCmd() override;

 private:
  template <class T>
  T* FromManipulator(ZYNCommand* manipulator, ZYNNotification* notification);
  ZYNMathTransformation2D _transformation;
  ZYNDrwCoordConverter _converter;
};
