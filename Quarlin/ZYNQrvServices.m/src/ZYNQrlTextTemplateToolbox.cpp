/*
 * Tells whether an annotation carries a linked text template, either itself, in a table cell or in
 * a member of a 2D symbol. HasLinkTemplate tries these kinds in that order and stops at the first
 * link found. Failures are reported and count as no link.
 */
#include "ZYNQrlTextTemplateToolbox.h"

#include "ZYNIAnn2DSymbol.h"
#include "ZYNIAnnAnnotationSet.h"
#include "ZYNIDrwTable.h"
#include "ZYNIDrwTextTemplate.h"
#include "ZYNLists.h"
#include "ZYNQrlAssertion.h"

namespace {

bool IsLinked(ZYNIDrwTextTemplate& textTemplate) {
  // Starting from 0 makes a call that sets nothing read as not linked.
  unsigned char linked = 0;
  textTemplate.IsLinked(linked);
  return linked != 0;
}

unsigned char TableHasLinkTemplate(ZYNIDrwTable& table) {
  int rows = 0;
  if (FAILED(table.GetNbOfRows(rows))) {
    ZYNQRL_ASSERT_FALSE();
    return 0;
  }
  int columns = 0;
  if (FAILED(table.GetNbOfColumns(columns))) {
    ZYNQRL_ASSERT_FALSE();
    return 0;
  }
  if (rows < 1 || columns < 1) {
    ZYNQRL_ASSERT_FALSE();
    return 0;
  }
  // Counted wide so that a count of INT_MAX cannot overflow the loop.
  for (long long row = 1; row <= rows; ++row)
    for (long long column = 1; column <= columns; ++column) {
      ZYNBaseUnknown_var cell;
      if (FAILED(table.GetCellObject(static_cast<int>(row), static_cast<int>(column), cell))) {
        ZYNQRL_ASSERT_FALSE();
        // One unreadable cell does not end the search, since a later cell may still hold a link.
        continue;
      }
      ZYNIDrwTextTemplate_var textTemplate = ZYNQRL_QUERY(ZYNIDrwTextTemplate, cell.get());
      if (textTemplate && IsLinked(*textTemplate)) return 1;
    }
  return 0;
}

}  // namespace

unsigned char ZYNQrlTextTemplateToolbox::HasLinkTemplate(const ZYNBaseUnknown_var& annotation) {
  if (!annotation) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return 0;
  }
  if (ZYNIDrwTextTemplate_var textTemplate = annotation) return IsLinked(*textTemplate) ? 1 : 0;
  if (ZYNIDrwTable_var table = annotation) return TableHasLinkTemplate(*table);
  if (ZYNIAnn2DSymbol_var(annotation)) {
    ZYNIAnnAnnotationSet_var set = ZYNQRL_QUERY(ZYNIAnnAnnotationSet, annotation.get());
    if (!set) return 0;
    ZYNListValZYNBaseUnknown_var members;
    if (FAILED(set->GetAnnotations(members))) {
      ZYNQRL_ASSERT_FALSE();
      return 0;
    }
    // Only texts and tables of a symbol can carry a template; a nested
    // symbol is not searched.
    for (const ZYNBaseUnknown_var& member : members)
      if ((ZYNIDrwTextTemplate_var(member) || ZYNIDrwTable_var(member)) && HasLinkTemplate(member)) return 1;
  }
  return 0;
}
