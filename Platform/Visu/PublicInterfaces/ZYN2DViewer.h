// A 2D viewer control of a dialog: it shows the representations added to it
// on a background colour. It does not own them.
#pragma once

#include <vector>

#include "ZYNDlgControl.h"

class ZYN2DRep;
class ZYNPixelImage;

class ZYN2DViewer : public ZYNDlgControl {
  ZYN_DECLARE_CLASS(ZYN2DViewer)
 public:
  ZYN2DViewer(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style, int width, int height);

  // Colour components 0 to 255; the last argument is the platform's.
  void SetBackgroundColor(float red, float green, float blue, int mode);
  // A representation already shown is not added twice.
  void AddRep(ZYN2DRep* rep);
  void RemoveRep(ZYN2DRep* rep);
  // Draws what the viewer holds, in the order added, into an image of the
  // viewer's size (kept until the next drawing).
  void Draw();
  // Shows the box of everything the viewer holds.
  void Reframe();
  // Shows the window xmin..xmax by ymin..ymax of model coordinates, centred,
  // with one scale on both axes.
  void ReframeOn(float xmin, float xmax, float ymin, float ymax);
  // The command that follows the pointer in the viewer (null: none).
  void SetIndicator(ZYNCommand* indicator);

  // Stand-in side: what the viewer holds and how it was set up.
  const std::vector<ZYN2DRep*>& GetReps() const { return _reps; }
  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  void GetBackgroundColor(float (&rgb)[3]) const;
  // Until an indicator is set, the viewer has the platform's own.
  bool HasIndicator() const { return _hasIndicator; }
  ZYNCommand* GetIndicator() const { return _indicator; }
  // The window shown: xmin, xmax, ymin, ymax (at first the viewer's size
  // around the origin).
  void GetWindow(float (&window)[4]) const;
  // The image of the last drawing (no reference added), or null before the
  // first or for a viewer without size. Opaque: the background colour where
  // nothing is drawn.
  const ZYNPixelImage* GetImage() const { return _image; }
  // The model point at the centre of a pixel of the image (column x from the
  // left, row y from the top).
  void PixelToModel(int x, int y, float (&point)[2]) const;
  // The pixel a model point falls in (may be outside the image).
  void ModelToPixel(float x, float y, int (&pixel)[2]) const;

 protected:
  ~ZYN2DViewer() override;

 private:
  int _width;
  int _height;
  float _background[3] = {0, 0, 0};
  std::vector<ZYN2DRep*> _reps;
  bool _hasIndicator = true;
  ZYNCommand* _indicator = nullptr;
  float _window[4];
  ZYNPixelImage* _image = nullptr;
  // Pixels a model unit, and the model point at the lower left corner.
  double Scale() const;
  void Origin(double& x, double& y) const;
};
