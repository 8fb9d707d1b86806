// Data files are the records' own memory images laid end to end; these
// helpers copy records to and from such bytes. A file shorter than its table
// leaves the missing records all zero, as the game's reader does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace content {

using Bytes = std::vector<std::uint8_t>;

template <class T> void AppendRecord(Bytes& out, const T& record) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&record);
    out.insert(out.end(), p, p + sizeof(T));
}

template <class T> void AppendRecords(Bytes& out, std::span<const T> records) {
    for (const T& r : records)
        AppendRecord(out, r);
}

// Record i of a file of T records (zero past the end of the bytes).
template <class T> T RecordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    T record;
    std::memset(static_cast<void*>(&record), 0, sizeof(T));
    if (offset < bytes.size())
        std::memcpy(static_cast<void*>(&record), bytes.data() + offset,
                    bytes.size() - offset < sizeof(T) ? bytes.size() - offset : sizeof(T));
    return record;
}

template <class T>
std::vector<T> RecordsOf(std::span<const std::uint8_t> bytes, std::size_t count) {
    std::vector<T> out;
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(RecordAt<T>(bytes, i * sizeof(T)));
    return out;
}

} // namespace content
