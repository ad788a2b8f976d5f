// The forwarder of ZYNI3DMOverallDimensions: an implementation class offers
// the interface's two operations under their names and
// ZYNTie<TIEZYNI3DMOverallDimensions, Impl, kind> forwards to them.
#pragma once

#include "ZYNI3DMOverallDimensions.h"
#include "ZYNTie.h"

template <class Impl>
class TIEZYNI3DMOverallDimensions : public ZYNTieBase<ZYNI3DMOverallDimensions, Impl> {
 public:
  TIEZYNI3DMOverallDimensions(Impl* impl, ZYNTieKind kind) : ZYNTieBase<ZYNI3DMOverallDimensions, Impl>(impl, kind) {}
  HRESULT GetOverallDimensions(ZYNPathElement* path, ZYNBaseUnknown* other, ZYN2DBoundingBox& box,
                               std::uint64_t flags) override {
    return this->TieImpl()->GetOverallDimensions(path, other, box, flags);
  }
  HRESULT GetOverall2DDimensions(ZYNPathElement* path, ZYN2DBoundingBox& box, std::uint64_t flags) override {
    return this->TieImpl()->GetOverall2DDimensions(path, box, flags);
  }
};
