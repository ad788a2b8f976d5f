// How a representation is drawn: colour, line type, thickness, fill and
// display flags packed into two words, and its visual priority.
#pragma once

class ZYNGraphicAttributeSet {
 public:
  ZYNGraphicAttributeSet() = default;
  ZYNGraphicAttributeSet(unsigned int first, unsigned int second) : _words{first, second} {}

  // Word 0 or 1; 0 for any other index.
  unsigned int GetWord(int index) const { return index == 0 || index == 1 ? _words[index] : 0u; }
  // Ignored for an index other than 0 or 1.
  void SetWord(int index, unsigned int value) {
    if (index == 0 || index == 1) _words[index] = value;
  }

  int GetVisualPriority() const { return _priority; }
  void SetVisualPriority(int priority) { _priority = priority; }

  bool operator==(const ZYNGraphicAttributeSet&) const = default;

 private:
  unsigned int _words[2] = {0, 0};
  int _priority = 0;
};
