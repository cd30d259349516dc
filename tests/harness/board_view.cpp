/*
 * Reads the 3x3 board off a screenshot into text, top row first with rows split by '/'. In
 * drawings style each cell is read by sampling fixed pixel boxes for the glyph's colours. In
 * pictures style the cell is compared with each game picture. The string helpers then query that
 * text by cell, line and count. BoardMatcher wraps readBoard and a predicate into a gmock matcher,
 * and boardShows is boardWhere with an equality predicate.
 */
#include "board_view.h"

#include <algorithm>
#include <array>
#include <utility>

namespace e2e {
namespace {

// Most rather than all: the winner banner's letters may cross a glyph.
bool mostly(const Raster& shot, const PixelBox& box, Rgb colour) {
    // Counts pixels within colours::TOLERANCE of the colour over the half-open box.
    int matching = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            matching += isNear(shot.at(x, y), colour, colours::TOLERANCE) ? 1 : 0;
        }
    }
    // True when at least 60% match, kept in integers. For example, an 11x11 box has 121 pixels and
    // needs matching*10 >= 726, so 73 of them.
    return matching * 10 >= (box.x1 - box.x0) * (box.y1 - box.y0) * 6;
}

// The grid bars lie 2 pixels into each cell, and the keyboard's cursor, where
// it shows, 6 more: a cell is read inside both.
constexpr int FRAME_MARGIN = 9;

// Glyph parts sit at fixed pixel offsets from the cell's lower-left corner; the
// fill is sampled near the top-left corner, which no glyph reaches.
char readDrawnCell(const Raster& shot, const PixelBox& cell) {
    // Offsets below add to b upwards, so y grows from the cell's bottom edge.
    const int l = cell.x0;
    const int b = cell.y0;
    // An 8x8 patch from l+10 to l+18 across and from y1-18 to y1-10 up, just inside the margin at
    // the top left.
    const PixelBox fill{l + FRAME_MARGIN + 1, cell.y1 - FRAME_MARGIN - 9, l + FRAME_MARGIN + 9,
                        cell.y1 - FRAME_MARGIN - 1};
    // A face needs both its green and its magenta box. The lower band is the same box the computer
    // test wants black.
    const bool face = mostly(shot, {l + 22, b + 62, l + 33, b + 73}, colours::GREEN) &&
                      mostly(shot, {l + 30, b + 17, l + 70, b + 23}, colours::MAGENTA);
    const bool computer = mostly(shot, {l + 30, b + 35, l + 70, b + 60}, colours::BLACK) &&
                          mostly(shot, {l + 30, b + 17, l + 70, b + 23}, colours::BLACK);
    // An empty fill with a glyph on it reads '?', as neither mark fits.
    if (mostly(shot, fill, colours::EMPTY_CELL)) {
        return face || computer ? '?' : '.';
    }
    // Red fill: a face is A and a computer glyph is 2. If both are seen, the face wins.
    if (mostly(shot, fill, colours::RED)) {
        return face ? 'A' : computer ? '2' : '?';
    }
    // Yellow fill: a face is B and a computer glyph is 1.
    if (mostly(shot, fill, colours::YELLOW)) {
        return face ? 'B' : computer ? '1' : '?';
    }
    return '?';
}

char readPictureCell(const Raster& shot, const PixelBox& cell, const GamePictures& pictures) {
    const std::array<std::pair<char, const char*>, 3> kinds = {
        {{'.', "E.bmp"}, {'X', "X.bmp"}, {'O', "O.bmp"}}};
    std::vector<std::pair<double, char>> scores;
    // A picture the set cannot supply is skipped, so fewer than three scores may remain.
    for (const auto& [mark, file] : kinds) {
        if (const auto picture = pictures.picture(file)) {
            scores.emplace_back(pictureMismatch(shot, cell, *picture, BOARD_TINT, FRAME_MARGIN),
                                mark);
        }
    }
    // Sorted ascending, the best match comes first; ties fall back to the mark character.
    std::sort(scores.begin(), scores.end());
    // Needs a close best and a distant runner-up. For example, scores 0.01 and 0.15 give '?'
    // because the second is under 0.2.
    const bool clear =
        !scores.empty() && scores[0].first < 0.02 && (scores.size() == 1 || scores[1].first > 0.2);
    return clear ? scores[0].second : '?';
}

// wanted_ only describes the expectation; predicate_ alone decides the match.
class BoardMatcher : public ::testing::MatcherInterface<const Raster&> {
public:
    BoardMatcher(Layout layout, Style style, GamePictures pictures, std::string wanted,
                 std::function<bool(const std::string&)> predicate)
        : layout_(layout),
          style_(style),
          pictures_(std::move(pictures)),
          wanted_(std::move(wanted)),
          predicate_(std::move(predicate)) {}

    void DescribeTo(std::ostream* os) const override { *os << "the board reads " << wanted_; }

    bool MatchAndExplain(const Raster& shot,
                         ::testing::MatchResultListener* listener) const override {
        // The listener always gets the board as read, so a failed wait reports what was on screen.
        const std::string seen = readBoard(shot, layout_, style_, pictures_);
        *listener << "the board reads " << seen;
        return predicate_(seen);
    }

private:
    Layout layout_;
    Style style_;
    GamePictures pictures_;
    std::string wanted_;
    std::function<bool(const std::string&)> predicate_;
};

}  // namespace

std::string readBoard(const Raster& shot, const Layout& layout, Style style,
                      const GamePictures& pictures) {
    std::string board;
    // Rows run from 2 down to 0 so that the top row comes first in the string.
    for (int row = 2; row >= 0; --row) {
        for (int column = 0; column < 3; ++column) {
            const PixelBox cell = layout.boardCell(column, row);
            // A cell reaching past the shot's edges reads '?' instead of being sampled.
            if (cell.x1 > shot.width() || cell.y1 > shot.height()) {
                board += '?';
            } else {
                board += style == Style::Drawings ? readDrawnCell(shot, cell)
                                                  : readPictureCell(shot, cell, pictures);
            }
        }
        // A '/' follows rows 2 and 1 only, so a full board is 11 characters.
        board += row > 0 ? "/" : "";
    }
    return board;
}

// Any other character, including 'A', '.' and '?', maps to A.
Player drawnPlayer(char mark) {
    switch (mark) {
        case 'B':
            return Player::B;
        case '1':
            return Player::PC1;
        case '2':
            return Player::PC2;
        default:
            return Player::A;
    }
}

int countCells(const std::string& board, char cell) {
    return static_cast<int>(std::count(board.begin(), board.end(), cell));
}

char cellAt(const std::string& board, int column, int row) {
    // Each row takes 4 characters, 3 cells and a '/', with row 0 last. For example, (2,0) sits at
    // 2*4+2 = 10, the final character.
    return board[(2 - row) * 4 + column];
}

bool hasLine(const std::string& board, char cell) {
    auto held = [&](int c0, int r0, int c1, int r1, int c2, int r2) {
        return cellAt(board, c0, r0) == cell && cellAt(board, c1, r1) == cell &&
               cellAt(board, c2, r2) == cell;
    };
    // Each pass checks column i and row i; the two diagonals follow, 8 lines in all.
    for (int i = 0; i < 3; ++i) {
        if (held(i, 0, i, 1, i, 2) || held(0, i, 1, i, 2, i)) {
            return true;
        }
    }
    return held(0, 0, 1, 1, 2, 2) || held(0, 2, 1, 1, 2, 0);
}

bool computersGameOver(const std::string& board) {
    // Over when either computer holds a line or all nine cells carry computer marks.
    return hasLine(board, '1') || hasLine(board, '2') ||
           countCells(board, '1') + countCells(board, '2') == 9;
}

RasterMatcher boardWhere(const Layout& layout, Style style, const GamePictures& pictures,
                         const std::string& wanted,
                         std::function<bool(const std::string&)> predicate) {
    // MakeMatcher takes ownership of the new BoardMatcher.
    return ::testing::MakeMatcher(
        new BoardMatcher(layout, style, pictures, wanted, std::move(predicate)));
}

RasterMatcher boardShows(const Layout& layout, Style style, const GamePictures& pictures,
                         const std::string& expected) {
    // expected is captured by value, so the matcher stays valid after the caller's string is gone.
    return boardWhere(layout, style, pictures, expected,
                      [expected](const std::string& seen) { return seen == expected; });
}

}  // namespace e2e
