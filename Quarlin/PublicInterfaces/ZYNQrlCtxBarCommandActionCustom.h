// A context-bar action that another library implements on a late type of its
// own: each execution makes an object of that late type and hands the call
// to its ZYNIQrlCtxBarCommandAction.
#pragma once

#include "ZYNIQrlCtxBarCommandAction.h"

class ZYNQrlCtxBarCommandActionCustom : public ZYNIQrlCtxBarCommandAction {
  ZYN_DECLARE_CLASS(ZYNQrlCtxBarCommandActionCustom)
 public:
  // Keeps the pointer, not a copy: the text must live as long as the action
  // (literals do).
  explicit ZYNQrlCtxBarCommandActionCustom(const char* lateType);

  void Execute(ZYNQrlCtxBarCSOState& snapshot, ZYNString command) override;

  static ZYNBaseUnknown* CreateItself();

 protected:
  ~ZYNQrlCtxBarCommandActionCustom() override;

 private:
  const char* _lateType;
};
