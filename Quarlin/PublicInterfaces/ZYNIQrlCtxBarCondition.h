// A condition of a context-bar command, evaluated on the selection snapshot
// at every refill of the bar. Other libraries implement it on late types of
// their own as plug-in conditions.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNQrlCtxBarCSOState;

extern const IID IID_ZYNIQrlCtxBarCondition;

class ZYNIQrlCtxBarCondition : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIQrlCtxBarCondition, ZYNBaseUnknown)
 public:
  // Sets the negation mark and the second mark.
  virtual void SetData(unsigned char negation, unsigned char second) = 0;
  // Non-zero when the condition holds for the snapshot.
  virtual unsigned char Evaluate(ZYNQrlCtxBarCSOState& snapshot) = 0;
  // A new condition of the same kind and content; the caller owns its one
  // reference.
  virtual ZYNIQrlCtxBarCondition* Clone() const = 0;
};
ZYN_DECLARE_HANDLE(ZYNIQrlCtxBarCondition);
