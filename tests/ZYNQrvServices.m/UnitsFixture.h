// A current editor whose working view's standard refers to an older
// annotation standard (descriptions by section and name); a test may switch
// to a newer standard that holds its description records itself.
#pragma once

#include <memory>
#include <string>

#include "SimStandard.h"
#include "StdServicesFixture.h"
#include "ZYNDrwDescription.h"

namespace unitstest {

// Description names are 16 characters, blank-padded.
inline std::string N(std::string name) {
  name.resize(16, ' ');
  return name;
}

struct Giver {
  void operator()(ZYNDrwDescription* d) const { d->Release(); }
};
using DescriptionPtr = std::unique_ptr<ZYNDrwDescription, Giver>;

class UnitsFixture : public stdtest::StdServicesFixture {
 protected:
  UnitsFixture() { Facet().annotationStandard = annotation.get(); }

  sim::standard::AnnotationStandardFacet& Older() { return *annotation->Get<sim::standard::AnnotationStandardFacet>(); }

  // The view's standard becomes a newer one that is its own annotation
  // standard and holds the description records.
  sim::standard::StandardContentFacet& UseNewerStandard() {
    newer = sim::standard::NewStandard(130, true, {"DifStandard"});
    auto* content = newer->Add<sim::standard::StandardContentFacet>();
    sim::standard::SetStandard(*view, newer.get());
    return *content;
  }
  // The view's standard refers to no annotation standard.
  void RemoveAnnotationStandard() { Facet().annotationStandard = nullptr; }
  // The annotation standard answers neither of the two interfaces.
  void MakeAnnotationStandardBare() { annotation->Remove(IID_ZYNIAnnotationStandard); }

  sim::Ref<sim::Object> annotation = sim::standard::NewAnnotationStandard();
  sim::Ref<sim::Object> newer;
};

}  // namespace unitstest
