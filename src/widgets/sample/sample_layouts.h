#pragma once

#include "widgets/sample/sample_container.h"

// The kinds of SampleContainer. Their settings take effect in setDatas.
namespace hueloom {

// One column, centred.
class SampleVerticalContainer final : public SampleContainer {
 public:
  float CellSpace = 0;
  // The last cell in view.
  int BottomIndex = 0;

 private:
  Layout layout() const override { return {.anchor = {0.5f, 1}, .space = Vec2(CellSpace)}; }
  void display() override;
  void moveToIndexInMiddle(int index) override;
  void moveToPosCallback(int index) override;
};

// One row.
class SampleHorizonContainer final : public SampleContainer {
 public:
  float CellSpace = 0;

  void gotoOffset(float offset) override { SetOffset(offset); }
  float getOffset() const override { return offset(); }

 private:
  Layout layout() const override { return {.axis = kHorizontal, .space = Vec2(CellSpace)}; }
  void moveToPosCallback(int index) override;
};

// Rows of `rowNum` cells between side margins.
class SampleGridContainer final : public SampleContainer {
 public:
  float CellSpace = 0;
  float leftOffset = 0;
  float rightOffset = 0;
  int rowNum = 4;

 private:
  Layout layout() const override {
    return {.perLine = rowNum, .space = Vec2(CellSpace), .lineBegin = leftOffset, .lineEnd = rightOffset};
  }
};

// Rows of `rowNum` cells, with a gap for each direction.
class SampleGridVerticalContainer final : public SampleContainer {
 public:
  float CellSpaceX = 0;
  float CellSpaceY = 0;
  int rowNum = 4;

  void gotoOffset(float offset) override { SetOffset(offset); }
  float getOffset() const override { return offset(); }

 private:
  Layout layout() const override { return {.perLine = rowNum, .space = {CellSpaceX, CellSpaceY}}; }
};

// Columns of `rowNum` cells.
class SampleGridHorizonContainer final : public SampleContainer {
 public:
  float CellSpace = 0;
  int rowNum = 4;

 private:
  Layout layout() const override {
    return {.axis = kHorizontal, .perLine = rowNum, .space = Vec2(CellSpace)};
  }
};

}  // namespace hueloom
