#pragma once
// An indexed array of like controls (cmdSym(), lbl(), img() ...): element 0 is
// always there; further elements are loaded and unloaded by index. Reaching an
// element that is not loaded raises 340, loading one twice raises 360.
#include "platform/runtime_error.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <type_traits>

namespace platform {

template <class T>
class ControlArray {
public:
    using Factory = std::function<T*(int index)>;

    // The factory makes element `index`; element 0 is made at once. QObject
    // elements belong to their Qt parent; others belong to the array.
    explicit ControlArray(Factory factory) : factory_(std::move(factory)) { load(0); }
    ~ControlArray()
    {
        if constexpr (!std::is_base_of_v<QObject, T>)
            for (auto& [i, p] : items_) delete p;
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    T* operator()(int index) const
    {
        const auto it = items_.find(index);
        if (it == items_.end() || !it->second) raiseError(err::ControlArrayElementMissing);
        return it->second;
    }

    bool isLoaded(int index) const
    {
        const auto it = items_.find(index);
        return it != items_.end() && it->second;
    }

    void load(int index)
    {
        if (index < 0 || index > 32767) raiseError(err::InvalidPropertyValue);
        if (isLoaded(index)) raiseError(err::ObjectAlreadyLoaded);
        items_[index] = factory_(index);
    }

    // Element 0 cannot be unloaded (raises 5, as the original platform does).
    void unload(int index)
    {
        if (index == 0) raiseError(err::InvalidCall);
        const auto it = items_.find(index);
        if (it == items_.end() || !it->second) raiseError(err::ControlArrayElementMissing);
        T* p = it->second;
        items_.erase(it);
        if constexpr (std::is_base_of_v<QObject, T>) delete p;
        else delete p;
    }

    // Unloads every element but 0.
    void unloadAllButFirst()
    {
        while (items_.size() > 1) unload(items_.rbegin()->first);
    }

    int count() const { return static_cast<int>(items_.size()); }
    int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

    template <class F>
    void forEach(F&& f) const
    {
        for (const auto& [i, p] : items_)
            if (p) f(i, p);
    }

private:
    using Holder = std::conditional_t<std::is_base_of_v<QObject, T>, QPointer<T>, T*>;
    Factory factory_;
    std::map<int, Holder> items_;
};

}  // namespace platform
