// The tab page of the Edit-Properties dialog in which one property editor
// builds its frame.
#pragma once

#include "ZYNDialog.h"
#include "ZYNLists.h"

class ZYNEditorPage : public ZYNDlgFrame {
  ZYN_DECLARE_CLASS(ZYNEditorPage)
 public:
  ZYNEditorPage(ZYNDialog* parent, const ZYNString& name);

 protected:
  ~ZYNEditorPage() override = default;
};

using ZYNListPtrZYNEditorPage = ZYNListPtr<ZYNEditorPage>;
