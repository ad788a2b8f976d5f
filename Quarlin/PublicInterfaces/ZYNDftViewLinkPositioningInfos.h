// What the positioning link of a view is: the reference view and how the
// view follows it. Handed out by the availability answers; callers merging
// several views change the fields to the "disagree" value 0.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNDftViewLinkPositioningInfos : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNDftViewLinkPositioningInfos)
 public:
  // Which constructor made the description.
  enum Behavior { LinkOnly = 0, LinkWithAlignment = 1 };
  enum ActivationStatus { ActivationMixed = 0, ActivationOff = 1, ActivationOn = 2 };
  enum AlignmentStatus { AlignmentUnset = 0, AlignmentHorizontal = 1, AlignmentVertical = 2, AlignmentBoth = 3 };
  enum OrientStatus { OrientUnset = 0, OrientFree = 1, OrientFixed = 2 };

  // A linked view (behaviour LinkOnly): activation on when `flag` is set.
  ZYNDftViewLinkPositioningInfos(ZYNBaseUnknown_var& reference, unsigned char flag);
  // Behaviour LinkWithAlignment; linked only when there is a reference.
  ZYNDftViewLinkPositioningInfos(ZYNBaseUnknown_var& reference, unsigned char flag, AlignmentStatus alignment,
                                 OrientStatus orient);

  unsigned char IsLinked();
  // Meant for behaviour LinkWithAlignment; another behaviour is reported,
  // and the field is still given or stored.
  AlignmentStatus GetAlignment();
  void SetAlignment(AlignmentStatus alignment);
  OrientStatus GetOrient();
  void SetOrient(OrientStatus orient);

  ActivationStatus GetActivation();
  void SetActivation(ActivationStatus activation);
  Behavior GetBehavior();

  ZYNUnicodeString GetReferenceViewName();
  void SetReferenceViewName(ZYNUnicodeString name);

 protected:
  ~ZYNDftViewLinkPositioningInfos() override = default;

 private:
  Behavior _behavior;
  unsigned char _linked;
  ActivationStatus _activation;
  AlignmentStatus _alignment;
  OrientStatus _orient;
  ZYNUnicodeString _referenceViewName;
};
