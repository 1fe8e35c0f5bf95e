#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/base/fault.h"

namespace squeeze {

inline size_t CheckedIndex(ptrdiff_t index, size_t count) {
  if (static_cast<size_t>(index) >= count) throw Fault("index {} is outside a list of {}", index, count);
  return index;
}

// The game's vector: it counts in ints, and a bad index is a fault rather than undefined behaviour.
template <class T>
class List : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;
  List(Base items) : Base(std::move(items)) {}

  decltype(auto) operator[](ptrdiff_t i) { return Base::operator[](CheckedIndex(i, this->size())); }
  decltype(auto) operator[](ptrdiff_t i) const { return Base::operator[](CheckedIndex(i, this->size())); }
  decltype(auto) front() { return (*this)[0]; }
  decltype(auto) front() const { return (*this)[0]; }
  decltype(auto) back() { return (*this)[Count() - 1]; }
  decltype(auto) back() const { return (*this)[Count() - 1]; }
  void pop_back() { RemoveAt(Count() - 1); }

  int Count() const { return static_cast<int>(this->size()); }
  bool HasIndex(int index) const { return index >= 0 && index < Count(); }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  // -1 when the item is not there.
  int IndexOf(const T& item) const {
    const auto found = std::find(this->begin(), this->end(), item);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }

  void InsertAt(int index, T item) {
    this->insert(this->begin() + CheckedIndex(index, this->size() + 1), std::move(item));
  }
  void RemoveAt(int index) { this->erase(this->begin() + CheckedIndex(index, this->size())); }
  // Removes the first equal item, and tells whether there was one.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
};

// The same for a fixed number of items, and for constant tables: `constexpr Array kPrices{10, 20, 50};`.
template <class T, size_t N>
struct Array : std::array<T, N> {
  constexpr T& operator[](ptrdiff_t i) { return this->data()[Checked(i)]; }
  constexpr const T& operator[](ptrdiff_t i) const { return this->data()[Checked(i)]; }
  static constexpr int Count() { return N; }
  static constexpr bool HasIndex(ptrdiff_t index) { return static_cast<size_t>(index) < N; }

 private:
  static constexpr size_t Checked(ptrdiff_t i) { return HasIndex(i) ? i : CheckedIndex(i, N); }
};

template <class T, class... Rest>
Array(T, Rest...) -> Array<T, 1 + sizeof...(Rest)>;

}  // namespace squeeze
