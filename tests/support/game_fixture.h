#pragma once

#include <gtest/gtest.h>

#include <vector>

// Every test starts from the state the game has at start-up, with the pauses
// recorded instead of waited through and the computer's random draws taken
// from a script.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lays out the board from the top row down, as it looks on screen:
    // rows[0] is board row 2. Counts the marks into moveCount.
    static void setBoard(const int (&rows)[3][3]);

    // The raw values rand() would have given; randomIndex takes them modulo 3.
    static void scriptRandom(std::vector<int> draws);
    static int randomDrawsTaken();
    static int reseeds();

    static const std::vector<unsigned>& pauses();
};
