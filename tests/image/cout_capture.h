#pragma once

#include <iostream>
#include <sstream>
#include <string>

// Collects what standard output receives while it lives, and what of it had
// been flushed: a line left in the buffer reaches a pipe only at exit.
class CoutCapture {
public:
    CoutCapture() : saved_(std::cout.rdbuf(&captured_)) {}
    ~CoutCapture() { std::cout.rdbuf(saved_); }
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;

    std::string text() const { return captured_.str(); }
    std::string flushed() const { return captured_.flushed; }

private:
    struct FlushedBuffer : std::stringbuf {
        int sync() override {
            flushed = str();
            return 0;
        }
        std::string flushed;
    };

    FlushedBuffer captured_;
    std::streambuf* saved_;
};
