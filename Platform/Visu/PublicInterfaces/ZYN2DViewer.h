// A 2D viewer control of a dialog: it shows the representations added to it
// on a background colour. It does not own them.
#pragma once

#include <vector>

#include "ZYNDlgControl.h"

class ZYN2DRep;

class ZYN2DViewer : public ZYNDlgControl {
  ZYN_DECLARE_CLASS(ZYN2DViewer)
 public:
  ZYN2DViewer(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style, int width, int height);

  // Colour components 0 to 255; the last argument is the platform's.
  void SetBackgroundColor(float red, float green, float blue, int mode);
  // A representation already shown is not added twice.
  void AddRep(ZYN2DRep* rep);
  void RemoveRep(ZYN2DRep* rep);
  void Draw();
  void Reframe();

  // Stand-in side: what the viewer holds and how it was set up.
  const std::vector<ZYN2DRep*>& GetReps() const { return _reps; }
  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  void GetBackgroundColor(float (&rgb)[3]) const;

 protected:
  ~ZYN2DViewer() override;

 private:
  int _width;
  int _height;
  float _background[3] = {0, 0, 0};
  std::vector<ZYN2DRep*> _reps;
};
