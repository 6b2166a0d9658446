#pragma once

// While one lives, the files this thread opens are checked as an ordinary
// user's would be, so that write protection stops the program also in a test
// run as root, who may otherwise write everywhere.
class OrdinaryUser {
public:
    OrdinaryUser();
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // False when root cannot take another identity here; tests then skip.
    bool active() const { return active_; }

private:
    bool switched_ = false;
    bool active_ = false;
};
