/*
 * Checks scene start-up and window reshaping through the GL calls the fixture records. initScene
 * is run in an empty temporary folder with std::cout captured. This shows the clear colour and a
 * 500 by 500 orthographic projection, then three textures bound as 1, 2 and 3 even when every
 * picture file fails to open. onReshape is fed several sizes to check the cell sizes and view
 * height it stores, and its call sequence that ends by asking for a frame.
 */
#include <GL/glu.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "scene.h"
#include "shell_fixture.h"

namespace {

using Scene = ShellFixture;

// Runs the start-up in an empty folder, where no picture can be found.
std::string initSceneWithoutPictures() {
    // An empty temporary folder guarantees that no picture file is found.
    const auto folder = std::filesystem::temp_directory_path() / "vida-scene-test";
    std::filesystem::create_directories(folder);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::ostringstream out;
    // Points std::cout at a string stream to capture the messages printed for missing files.
    std::streambuf* saved = std::cout.rdbuf(out.rdbuf());
    initScene();
    std::cout.rdbuf(saved);
    // Restores the working folder so later tests find their files as before.
    std::filesystem::current_path(previous);
    return out.str();
}

TEST_F(Scene, StartUpSetsTheBackgroundAndProjectionThenUploadsThreePictures) {
    const std::string printed = initSceneWithoutPictures();
    const auto& calls = glCalls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0].name, "glClearColor");
    EXPECT_EQ(calls[0].args, (std::vector<double>{0.0, 0.0, 0.5, 0.0}));
    EXPECT_EQ(calls[1].name, "glMatrixMode");
    EXPECT_EQ(calls[1].args[0], GL_PROJECTION);
    EXPECT_EQ(calls[2].name, "glLoadIdentity");
    EXPECT_EQ(calls[3].name, "gluOrtho2D");
    EXPECT_EQ(calls[3].args, (std::vector<double>{0, 500, 0, 500}));

    std::vector<double> bound;
    for (const GlCall& call : calls) {
        if (call.name == "glBindTexture") {
            bound.push_back(call.args[1]);
        }
    }
    EXPECT_EQ(bound, (std::vector<double>{1, 2, 3})) << "every picture is uploaded, loaded or not";
    // The three failures are printed in upload order: E, then X, then O.
    EXPECT_EQ(printed,
              " can't open file: E.bmp\n can't open file: X.bmp\n can't open file: O.bmp\n");
}

TEST_F(Scene, ReshapeFollowsTheWindowAndAsksForAFrame) {
    const struct {
        int width, height, cellWidth, cellHeight;
    } cases[] = {{800, 600, 160, 120}, {503, 503, 100, 100}, {4, 3, 0, 0}, {500, 500, 100, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        clearGlCalls();
        onReshape(c.width, c.height);
        EXPECT_EQ(cellWidth, c.cellWidth);
        EXPECT_EQ(cellHeight, c.cellHeight);
        EXPECT_EQ(viewHeight, c.height);
        // No clear colour is set on reshape, only the viewport, the projection and a frame
        // request.
        EXPECT_EQ(glCallNames(),
                  (std::vector<std::string>{"glViewport", "glMatrixMode", "glLoadIdentity",
                                            "gluOrtho2D", "glutPostRedisplay"}));
        EXPECT_EQ(glCalls()[0].args,
                  (std::vector<double>{0, 0, double(c.width), double(c.height)}));
        EXPECT_EQ(glCalls()[3].args,
                  (std::vector<double>{0, double(c.width), 0, double(c.height)}));
    }
}

}  // namespace
