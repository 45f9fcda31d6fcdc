#pragma once
// The problems a bake finds: each is reported as it is found, and the run fails when there was any.

#include <cstdio>
#include <string>

#include <fmt/format.h>

namespace wg::bake {

// Each problem is one line, "file: what is wrong", on the error stream.
class Problems {
public:
    void add(const std::string& file, const std::string& what) {
        fmt::print(stderr, "{}: {}\n", file, what);
        ++count_;
    }
    bool any() const { return count_ > 0; }
    int count() const { return count_; }

private:
    int count_ = 0;
};

} // namespace wg::bake
