#pragma once

namespace platform {

// One replaceable service: the installed implementation, or the real one when
// none is installed. Tests install recording fakes; install(nullptr) restores
// the real service. The seam does not own what is installed.
template <class Interface, class Real> class Seam {
public:
    static Interface& get() {
        if (Interface* current = installed())
            return *current;
        static Real real;
        return real;
    }
    static void install(Interface* implementation) { installed() = implementation; }

private:
    static Interface*& installed() {
        static Interface* current = nullptr;
        return current;
    }
};

} // namespace platform
