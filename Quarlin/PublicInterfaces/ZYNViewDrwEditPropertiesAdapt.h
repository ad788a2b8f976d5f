// The view properties of drafting views: angle, scale and frame through the
// view's make-up, the lock, the name through its knowledge parameters; after
// a change of angle or scale the view's generated elements are updated.
// Ratio and clipping are not offered.
//
// Answers: S_OK; S_FALSE when nothing had to change; 0x00040201 when the
// view is locked or the property is driven by something else; E_NOTIMPL when
// the page may not edit the view; E_INVALIDARG for a scale out of the model's
// range or a value that is not a finite number; E_UNEXPECTED when an
// interface the property needs is missing or fails.
#pragma once

#include "ZYNIView.h"
#include "ZYNViewEditPropertiesAdapt.h"

class ZYNViewDrwEditPropertiesAdapt : public ZYNViewEditPropertiesAdapt {
  ZYN_DECLARE_CLASS(ZYNViewDrwEditPropertiesAdapt)
 public:
  ZYNViewDrwEditPropertiesAdapt() = default;
  ~ZYNViewDrwEditPropertiesAdapt() override = default;

  HRESULT GetAngle(double& angle) override;
  HRESULT SetAngle(const double& angle) override;
  HRESULT GetScale(double& scale) override;
  HRESULT SetScale(const double& scale) override;
  HRESULT GetRatio(double& ratio) override;
  HRESULT SetRatio(const double& ratio) override;
  // The second output is set to true.
  HRESULT IsFrameVisible(unsigned char& visible, unsigned char& flag) override;
  HRESULT SetFrameVisibility(unsigned char visible) override;
  // The lock with what the view inherits; the second output is set to true.
  HRESULT IsLocked(unsigned char& locked, unsigned char& flag) override;
  // The view's own lock.
  HRESULT SetLock(unsigned char locked) override;
  // The fourth output is set to true.
  HRESULT GetViewName(ZYNUnicodeString& prefix, ZYNUnicodeString& ident, ZYNUnicodeString& suffix,
                      unsigned char& flag) override;
  HRESULT SetViewName(const ZYNUnicodeString& prefix, const ZYNUnicodeString& ident,
                      const ZYNUnicodeString& suffix) override;
  HRESULT IsClippingActivated(unsigned char& activated) override;
  HRESULT SetClipping(unsigned char activated) override;

  // Updates the generated elements of the view's dress-up, its dimensions
  // excepted.
  void UpdateDressUp(ZYNIView_var& view);

 protected:
  // Views of types 0 and 13 are not edited here.
  bool DoPreIsValid() override;
  // S_OK when the angle may be read and changed.
  virtual HRESULT DoBeforeAngle();
  // Updates the dress-up of the object when it is a view; S_OK.
  virtual HRESULT DoUpdateDressUp();

  // Whether the object's own IsLocked reports it locked.
  bool IsLockedNow();
};
