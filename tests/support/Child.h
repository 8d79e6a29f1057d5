#pragma once

// Tests reach the parts of a widget by the object names the widget gives them, so that no widget
// carries accessors that only its tests call.

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <QList>
#include <QObject>
#include <QString>
#include <cstdlib>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

/// Ends a test that asked for a part the widget does not have, once the failure is reported:
/// the test must not go on through a null pointer.
struct MissingChild : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace child_detail {

inline std::string classNamed(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : type.name();
}

}  // namespace child_detail

/// The one descendant of `parent` named `name`, which must be a `T`. None, more than one, or
/// one of another class is a failure at the caller's line, and ends the test by MissingChild.
/// Zembril's widgets have no Q_OBJECT of their own, so their class is checked by dynamic_cast:
/// Qt's meta-objects would take any QWidget for one of them.
template <typename T>
T& child(const QObject& parent, const char* name,
         std::source_location where = std::source_location::current()) {
    const QList<QObject*> found = parent.findChildren<QObject*>(QString::fromUtf8(name));
    if (found.size() == 1) {
        if (T* typed = dynamic_cast<T*>(found.front())) {
            return *typed;
        }
    }
    const std::string parentClass = child_detail::classNamed(typeid(parent));
    std::string problem;
    if (found.isEmpty()) {
        problem = "no child \"" + std::string(name) + "\" in " + parentClass;
    } else if (found.size() > 1) {
        problem =
            std::to_string(found.size()) + " children named \"" + name + "\" in " + parentClass;
    } else {
        problem = "the child \"" + std::string(name) + "\" of " + parentClass + " is a " +
                  child_detail::classNamed(typeid(*found.front())) + ", not a " +
                  child_detail::classNamed(typeid(T));
    }
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << problem;
    throw MissingChild(problem);
}

/// Every descendant of `parent` that is a `T`, depth first and siblings in the order they were
/// made: for the parts a widget has many of, told apart by what they show.
template <typename T>
std::vector<T*> childrenOfClass(const QObject& parent) {
    std::vector<T*> typed;
    for (QObject* object : parent.findChildren<QObject*>()) {
        if (T* one = dynamic_cast<T*>(object)) {
            typed.push_back(one);
        }
    }
    return typed;
}
