// A combo of text lines, each with an optional image.
#pragma once

#include <vector>

#include "ZYNLists.h"
#include "ZYNUnicodeString.h"
#include "ZYNVidCtlBaseCombo.h"

class ZYNPixelImage;
class ZYNSYPEvent;

class ZYNVidCtlSimpleCombo : public ZYNVidCtlBaseCombo {
  ZYN_DECLARE_CLASS(ZYNVidCtlSimpleCombo)
 public:
  ZYNVidCtlSimpleCombo() = default;
  ZYNVidCtlSimpleCombo(ZYNCommand* father, const ZYNString& name, unsigned char style)
      : ZYNVidCtlBaseCombo(father, name), _style(style) {}

  unsigned char GetStyle() const { return _style; }
  // Appends one text line per label.
  void AddItems(const ZYNListValZYNUnicodeString& labels);
  // Appends a line showing the image of that icon name before its label
  // (none for an empty name).
  void AddItem(const ZYNUnicodeString& label, const ZYNString& iconName);
  // The icon name of a line (empty out of range or without image).
  ZYNString GetLineIconName(int index) const;
  // The size the line images are shown in (0 x 0 until set).
  void SetImageSize(int width, int height) {
    _imageWidth = width;
    _imageHeight = height;
  }
  int GetImageWidth() const { return _imageWidth; }
  int GetImageHeight() const { return _imageHeight; }
  // Dispatched from the combo when the user has chosen a line.
  static ZYNSYPEvent* SelectEvent();
  // S_OK with the line's label and image (no reference added; null when the
  // line has none), or E_INVALIDARG for an index out of range with both
  // outputs untouched.
  HRESULT GetLine(int index, ZYNUnicodeString& label, ZYNPixelImage*& image);

  int GetLineCount() override { return static_cast<int>(_lines.size()); }
  void ClearLine(int index) override;
  void Clear() override;

  ZYNString GetResourceFilename(int i) override;

 protected:
  ~ZYNVidCtlSimpleCombo() override;
  void DescribeProperties(Properties& out) const override;
  void OnSelect() override;

 private:
  struct Line {
    ZYNUnicodeString label;
    ZYNPixelImage* image;  // a reference is held
    ZYNString iconName;
  };
  std::vector<Line> _lines;
  unsigned char _style = 0;
  int _imageWidth = 0;
  int _imageHeight = 0;
};
