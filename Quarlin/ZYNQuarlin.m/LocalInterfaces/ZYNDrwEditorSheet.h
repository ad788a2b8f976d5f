// The editor of the sheet tab page: reads the selected sheets' common
// properties into the page frame and writes back the groups that are shown
// and not mixed.
#pragma once

#include "ZYNDrwSheetEditorValues.h"
#include "ZYNIDibSheetFormat.h"
#include "ZYNQrlEditPropAdapt.h"

// Selections come in as paths, while the per-group methods work on sheets, so SheetsOf and
// GetSheetOfPath bridge the two. On the way in, the Read methods fill one ZYNDrwSheetEditorValues
// record for the page frame to show; on the way back, the Apply methods take such a record as
// const. The frame pointer is the only data member, so edited values live in the controls and the
// record, not in the editor.
class ZYNDrwFrameSheet;

class ZYNDrwEditorSheet : public ZYNQrlEditPropAdapt {
  ZYN_DECLARE_CLASS(ZYNDrwEditorSheet)
 public:
  ZYNDrwEditorSheet();
  ~ZYNDrwEditorSheet() override;

  ZYNUnicodeString GetEditorTitle() override;
  void SetPropertyValue(ZYNListValZYNBaseUnknown_var& paths, ModeReadWrite mode) override;
  ZYNDialog* BuildEditorFrame(ZYNEditorPage* page) override;
  void FilterSelection(ZYNListValZYNBaseUnknown_var& kept, const ZYNListValZYNBaseUnknown_var* selected) override;
  void ApplyModification(ZYNListValZYNBaseUnknown_var& paths) override;

  // The path's leaf as a sheet, or null.
  static ZYNIDibSheetFormat_var GetSheetOfPath(const ZYNBaseUnknown_var& element);

 private:
  void ReadSheetValues(ZYNListValZYNBaseUnknown_var& paths);
  void CommitSheetValues(ZYNListValZYNBaseUnknown_var& paths);
  static ZYNListValZYNBaseUnknown_var SheetsOf(const ZYNListValZYNBaseUnknown_var& paths);

  // This and the other readers share one record, each answering for its own group. Sheets with
  // scales 1.0 and 2.0, for example, call for _scaleState 32, and _scale then means nothing.
  void ReadSheetName(const ZYNListValZYNBaseUnknown_var& sheets, ZYNDrwSheetEditorValues& v);
  void ReadSheetNameAttribute(const ZYNListValZYNBaseUnknown_var& sheets, ZYNDrwSheetEditorValues& v);
  void ReadSheetScale(const ZYNListValZYNBaseUnknown_var& sheets, ZYNDrwSheetEditorValues& v);
  void ReadGenerativePositioning(const ZYNListValZYNBaseUnknown_var& sheets, ZYNDrwSheetEditorValues& v);
  void ReadProjectionMethod(const ZYNListValZYNBaseUnknown_var& sheets, ZYNDrwSheetEditorValues& v);
  void ReadPrintArea(const ZYNListValZYNBaseUnknown_var& sheets, ZYNDrwSheetEditorValues& v);
  void ReadSheetFormat(const ZYNListValZYNBaseUnknown_var& sheets, ZYNDrwSheetEditorValues& v);
  // A group's state and visibility must be settled before this point, since the record is const:
  // state 32 or visibility 4 keeps its value off the sheets.
  void ApplySheetName(const ZYNListValZYNBaseUnknown_var& sheets, const ZYNDrwSheetEditorValues& v);
  void ApplySheetNameAttribute(const ZYNListValZYNBaseUnknown_var& sheets, const ZYNDrwSheetEditorValues& v);
  void ApplySheetScale(const ZYNListValZYNBaseUnknown_var& sheets, const ZYNDrwSheetEditorValues& v);
  void ApplyGenerativePositioning(const ZYNListValZYNBaseUnknown_var& sheets, const ZYNDrwSheetEditorValues& v);
  void ApplyProjectionMethod(const ZYNListValZYNBaseUnknown_var& sheets, const ZYNDrwSheetEditorValues& v);
  void ApplyPrintArea(const ZYNListValZYNBaseUnknown_var& sheets, const ZYNDrwSheetEditorValues& v);
  void ApplySheetFormat(const ZYNListValZYNBaseUnknown_var& sheets, const ZYNDrwSheetEditorValues& v);
  // The list is input and result at once, so a caller that still needs the full list must copy it
  // first.
  HRESULT KeepCommonFormats(ZYNListValZYNBaseUnknown_var& formats, const ZYNIDibFormatSource_var& source);

  // Has no initializer here, so the constructor must set it before any method reads it.
  ZYNDrwFrameSheet* _frame;
};
