#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// A vector that counts in `int` and throws on a bad index, so that a slip in a scene costs a log line, not the game.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;

    decltype(auto) operator[](int index) { return this->at(index); }
    decltype(auto) operator[](int index) const { return this->at(index); }
    decltype(auto) front() { return this->at(0); }
    decltype(auto) front() const { return this->at(0); }
    decltype(auto) back() { return this->at(this->size() - 1); }
    decltype(auto) back() const { return this->at(this->size() - 1); }

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// The index of the first equal item, or -1.
    int IndexOf(const T& item) const {
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }

    /// Removes the first equal item and says whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index) {
        static_cast<void>(this->at(index));
        this->erase(this->begin() + index);
    }
};

}  // namespace engine
