// The command description of the drafting workbenches' context bars: the
// preference repository that may switch them off and, when asked, the model
// of the main drafting bar.
#pragma once

#include <new>

#include "ZYNQrlAssertion.h"
#include "ZYNQrlCtxBarCommandList.h"
#include "ZYNQrlWksAfrCtxBarAdapt.h"

class ZYNEDrwWkAfrCtxBarCommandDescription : public ZYNQrlWksAfrCtxBarAdapt {
 public:
  // `templates` and `second` go to the adapter; `model` declares the model.
  ZYNEDrwWkAfrCtxBarCommandDescription(unsigned char model, unsigned char templates, unsigned char second);

  // "DraftingSession".
  ZYNString GetPreferenceRepositoryName() override;

 protected:
  ~ZYNEDrwWkAfrCtxBarCommandDescription() override;

  // A new, empty list of that name, or null after a report.
  static ZYNQrlCtxBarCommandList* NewCommandList(const char* name) {
    auto* list = new (std::nothrow) ZYNQrlCtxBarCommandList(name);
    if (!list) ZYNQRL_ASSERT_POINTER();
    return list;
  }

 private:
  void DeclareModel();
};
