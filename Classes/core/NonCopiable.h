#pragma once

/// Base of the classes whose instances have an identity and must not be copied.
class NonCopiable {
public:
    NonCopiable(const NonCopiable&) = delete;
    NonCopiable& operator=(const NonCopiable&) = delete;

protected:
    NonCopiable() = default;
    ~NonCopiable() = default;
};
