#include "evidence.h"

#include <gtest/gtest.h>

#include <cctype>

namespace e2e {
namespace {

// A matcher's description can run to pages; its start names it well enough
// and keeps the name within what a file system allows.
constexpr std::size_t LONGEST_PART = 60;

std::string fileSafe(const std::string& text) {
    std::string safe;
    for (char c : text.substr(0, LONGEST_PART)) {
        safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return safe;
}

}  // namespace

std::filesystem::path keepEvidence(const Raster& shot, const std::string& what) {
    static int counter = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string testName = test == nullptr
                                     ? "outside-a-test"
                                     : std::string(test->test_suite_name()) + "." + test->name();
    const std::filesystem::path folder(VIDA_E2E_EVIDENCE_DIR);
    std::filesystem::create_directories(folder);
    const auto path = folder / (fileSafe(testName) + "-" + std::to_string(++counter) + "-" +
                                fileSafe(what) + ".ppm");
    shot.savePpm(path);
    return path;
}

}  // namespace e2e
