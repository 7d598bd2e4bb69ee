/*
 * Cuts SVG drawings into jigsaw puzzles and checks the pieces, the glow groups, the rendered
 * colours and the errors. The first test stops after the cutter and measures single pieces. The
 * others run the whole bake, which returns files by name, and read the puzzle's data or its images
 * from them. The drawings use a square of 100 by 100 units, so that lengths and areas in the
 * tables can be worked out by hand.
 */
#include "bake/puzzle/bake_puzzle.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/bake_error.h"
#include "bake/cutter/cutter.h"
#include "bake/puzzle_checks.h"
#include "engine/codec/image.h"

namespace hueloom::test {
namespace {

using namespace bake;
using testing::HasSubstr;

std::string Svg(const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + body + "</svg>";
}

// Fills the whole board, so a shape drawn on it is cut out of a background instead of standing on
// bare paper.
const std::string kSky = R"(<rect width="100" height="100" fill="#48c"/>)";

// The area, in the picture's units, of the piece at a point of the picture.
double AreaAt(const Cut& cut, double x, double y) {
  for (const Piece& piece : cut.pieces) {
    // The cut has 100 steps to a unit and counts y upwards, while the drawing counts it downwards:
    // the point (30, 30) is looked up at (3000, 7000). The area is divided by 100 twice to get
    // back to square units.
    const Boundary rim = EdgesOf(piece.rings);
    if (WindingNumber(rim, {x * 100, (100 - y) * 100}) != 0) return AreaOf(rim) / (100 * 100);
  }
  return 0;
}

TEST(Cutter, FollowsWhatCanBeSeenOfAShape) {
  // Areas are of what remains visible. "covered" is 30 by 20 less the 10 by 20 under the second
  // shape, so 400. "one colour" joins two overlapping shapes into 25 by 20, so 500. "even-odd" is
  // 900 less a hole of 100. In the last case the faint circle and the thin line must not cut the
  // square at all.
  const struct {
    const char* name;
    const char* shapes;
    double area;
  } cases[] = {
      {"circle", R"(<circle cx="30" cy="30" r="10" fill="red"/>)", 314},
      {"covered", R"(<path d="M20 20h30v20H20z" fill="red"/><path d="M40 10h20v40H40z"/>)", 400},
      {"one colour", R"(<path d="M20 20h15v20H20z"/><path d="M30 20h15v20H30z"/>)", 500},
      {"transformed", R"svg(<path transform="translate(20 20) scale(2)" d="M0 0h10v10H0z"/>)svg", 400},
      {"stroke", R"(<path d="M20 30h30" stroke="red" stroke-width="10"/>)", 300},
      {"even-odd", R"(<path fill-rule="evenodd" d="M25 25h30v30H25z M35 35h10v10H35z"/>)", 800},
      {"clipped", R"svg(<clipPath id="c"><path d="M20 20h40L20 60z"/></clipPath>
                        <path clip-path="url(#c)" d="M0 0h40v40H0z"/>)svg",
       400},
      {"gradient", R"svg(<linearGradient id="g"><stop stop-color="red"/><stop offset="1"/></linearGradient>
                         <path fill="url(#g)" d="M20 20h20v20H20z"/>)svg",
       400},
      {"under a glaze and a whisker", R"(<path d="M20 20h20v20H20z"/><circle cx="40" cy="40" r="12" fill="red"
                                         opacity=".3"/><path d="M0 25h90" stroke="red" stroke-width=".5"/>)",
       400},
  };
  for (const auto& [name, shapes, area] : cases) {
    // The point (30, 30) lies inside the measured shape in every case, so a new case has to cover
    // it as well.
    EXPECT_NEAR(AreaAt(CutPicture(ReadShapes(SvgDocument(Svg(kSky + shapes))), 8), 30, 30), area, 1) << name;
  }
}

TEST(BakePuzzle, GivesASoundPuzzleOfAboutTheSizeAskedFor) {
  std::string checks;
  // Twenty squares a row, each 5 units wide. The fill is i * 10 in three hex digits, at most 3990
  // and so below 4096, which gives all 400 squares different colours.
  for (int i = 0; i < 400; ++i) {
    checks += fmt::format(R"(<path d="M{} {}h5v5h-5z" fill="#{:03x}"/>)", i % 20 * 5, i / 20 * 5, i * 10);
  }
  const struct {
    const char* name;
    std::string shapes;
    int pieces;
  } cases[] = {
      {"plain", kSky, 300},
      {"more regions than pieces", checks, 30},
      {"tangent", kSky + R"(<circle cx="50" cy="50" r="50"/><circle cx="50" cy="25" r="25" fill="red"/>)",
       20},
      {"hairline gap", kSky + R"(<path d="M10 10h39.9v80H10z M50 10h40v80H50z"/>)", 12},
      {"self-crossing, off the board", R"(<path d="M-50 -50 150 150 150 -50 -50 150z"/>)", 12},
      {"web", kSky + R"(<path d="M0 33h100M0 66h100M33 0v100M66 0v100" stroke="red" stroke-width="1.5"/>)",
       9},
  };
  for (const auto& [name, shapes, pieces] : cases) {
    SCOPED_TRACE(name);
    const BakedPuzzle puzzle = BakePuzzle(Svg(shapes), "p", pieces);
    // Whole-number division: 300 pieces may be off by 30 and 12 by 1, but the web of nine fields
    // must give exactly 9.
    const int tolerance = pieces / 10;
    EXPECT_NEAR(ExpectSoundPuzzle(puzzle.files.at("p.j")).chunkDatas->size(), pieces, tolerance);
  }
}

TEST(BakePuzzle, TurnsMarkedElementsIntoGlowGroups) {
  const std::string svg = Svg(kSky + R"(<circle class="glow" cx="20" cy="20" r="10" fill="#fd0"/>
      <g class="lit glow" fill="#fea"><path d="M50 70h10v10H50z"/><path d="M70 70h10v10H70z"/></g>
      <path d="M30 70h10v10H30z" fill="#fea"/><circle class="glow" cx="80" cy="20" r="1" fill="#fff"/>)");
  const JigsawMetaData puzzle = ExpectSoundPuzzle(BakePuzzle(svg, "p", 12).files.at("p.j"));
  const auto groups = puzzle.glowData.value().chunkGlowGroups.value();
  ASSERT_EQ(groups.size(), 3u);
  // The short form #fd0 is written out to six digits.
  EXPECT_EQ(groups[0].color, "FFDD00");
  const auto sun = std::ranges::find(*puzzle.chunkDatas, groups[0].chunkIDs->at(0), &ChunkData::chunkId);
  // The board is 10 units wide, centred on the origin, with y upwards. The circle at (20, 20) of
  // 100 therefore belongs at (-3, 3).
  EXPECT_LT(glm::distance(sun->number_pos.ToVec3(), Vec3(-3, 3, 0)), 0.02);
  // The unmarked square beside the group has the same fill but is not counted, so the class
  // decides and not the colour.
  EXPECT_EQ(groups[1].chunkIDs->size(), 2u);
  // The star is too small for a piece, and lights the one it is on.
  EXPECT_EQ(groups[2].chunkIDs->size(), 1u);
}

TEST(BakePuzzle, IsDeterministicAndShowsPaperWhereNothingIsPainted) {
  const std::string svg = Svg(R"(<circle cx="50" cy="30" r="25" fill="red"/>)");
  const FileSet files = BakePuzzle(svg, "p", 40).files;
  EXPECT_TRUE(files == BakePuzzle(svg, "p", 40).files);
  const Bitmap colors = DecodeImage(files.at("p_PL.png")).value();
  // This point lies within the circle. The next one lies below it, where nothing is drawn, and has
  // the opaque colour of the paper.
  EXPECT_THAT(std::span(colors.At(256, 128), 4), testing::ElementsAre(255, 0, 0, 255));
  EXPECT_THAT(std::span(colors.At(256, 384), 4), testing::ElementsAre(0xFF, 0xFD, 0xF9, 255));
}

TEST(BakePuzzle, SaysWhyItCannotCut) {
  // Both paths are left open here and closed in the table. The first piles up 4000 curves that
  // cross each other. The second joins 5000 scattered points, since number pairs after the
  // starting point mean straight lines. The points come from remainders, so they are the same on
  // each run and stay inside the drawing.
  std::string scribble = R"(<path d="M0 0)";
  for (int i = 0; i < 2000; ++i) scribble += "C100 0 0 100 100 100C0 100 100 0 0 0";
  std::string tangle = R"(<path d="M0 0)";
  for (int i = 0; i < 5000; ++i) tangle += fmt::format(" {} {}", i * 7919 % 997 / 10.0, i * i % 991 / 10.0);
  // The rows go from text that cannot be parsed to drawings that cannot be cut. The last two have
  // a good drawing and a bad argument, so the reason must come from the id or the number of
  // pieces.
  const struct {
    std::string svg;
    const char* id;
    int pieces;
    const char* reason;
  } cases[] = {
      {"<svg", "p", 20, "not well-formed"},
      {"<html/>", "p", 20, "not a usable SVG"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "p", 20, "viewBox"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1"/>)", "p", 20, "not square"},
      {Svg(""), "p", 20, "no flat shapes"},
      {Svg(scribble + R"("/>)"), "p", 20, "too intricate"},
      {Svg(tangle + R"("/>)"), "p", 20, "too intricate"},
      {Svg(kSky), "../p", 20, "cannot name a file"},
      {Svg(kSky), "p", 0, "2 to 1000 pieces"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { BakePuzzle(each.svg, each.id, each.pieces); },
                testing::ThrowsMessage<BakeError>(HasSubstr(each.reason)));
  }
}

}  // namespace
}  // namespace hueloom::test
