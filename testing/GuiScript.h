// The steps of a front-end test that drives the real program: each runs once, in order, as soon
// as its window is there; a step is counted as done before it acts, since its action may open a
// modal window inside which the next steps run.
#pragma once
#include <cstddef>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class GuiScript {
public:
    void Add(std::string name, std::function<bool()> ready, std::function<void()> act) {
        steps_.push_back({std::move(name), std::move(ready), std::move(act)});
    }
    void Tick() {
        if (next_ >= steps_.size() || !steps_[next_].ready())
            return;
        Step& s = steps_[next_++];
        done_.push_back(s.name);
        std::cerr << "step: " << s.name << "\n";
        s.act();
    }
    bool Finished() const { return next_ == steps_.size(); }
    std::string Pending() const { return next_ < steps_.size() ? steps_[next_].name : ""; }
    const std::vector<std::string>& Done() const { return done_; }

private:
    struct Step {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::vector<std::string> done_;
};

} // namespace testkit
