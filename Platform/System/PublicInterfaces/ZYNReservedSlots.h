// Operations of a platform interface that nothing here calls, kept so that
// the operations that are called sit at the positions the platform gives
// them. ZYNReservedSlots<Base, N> adds N such operations after those of
// `Base`; an interface deriving from it starts at position N + 1. Each answers
// E_NOTIMPL unless an implementation says otherwise.
#pragma once

#include "ZYNBaseUnknown.h"

template <int N>
struct ZYNReservedSlot {};

template <class Base, int N>
class ZYNReservedSlots : public ZYNReservedSlots<Base, N - 1> {
 public:
  using ZYNReservedSlots<Base, N - 1>::ReservedOperation;
  // A distinct signature per position, so that each one is a new slot.
  virtual HRESULT ReservedOperation(ZYNReservedSlot<N>) { return E_NOTIMPL; }
};

template <class Base>
class ZYNReservedSlots<Base, 0> : public Base {
 protected:
  // Not virtual: gives the first using-declaration something to name.
  void ReservedOperation(ZYNReservedSlot<0>) {}
};
