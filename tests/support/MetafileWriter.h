#pragma once

// Builds Windows and enhanced metafiles record by record, for tests and
// benchmarks.

#include "MetafileRecords.h"
#include "support/BmpWriter.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

struct WmfWriter {
    Bytes records;
    int objects = 4;
    // A record of 16-bit words, in the order they are stored (the call's
    // last argument first).
    WmfWriter& record(std::uint16_t function, std::initializer_list<int> words) {
        records.u32(std::uint32_t(3 + words.size())).u16(function);
        for (int w : words) records.u16(std::uint32_t(w));
        return *this;
    }
    // The file: a size x size picture in `unitsPerInch` units when
    // placeable, then the header, the records and the end-of-file record.
    std::vector<std::uint8_t> file(bool placeable = true, int size = 20, int unitsPerInch = 96) const {
        Bytes f;
        if (placeable)
            f.u32(META_PLACEABLE_KEY).u16(0).u16(0).u16(0).u16(std::uint32_t(size)).u16(std::uint32_t(size))
                .u16(std::uint32_t(unitsPerInch)).u32(0).u16(0);
        Bytes all = records;
        all.u32(3).u16(META_EOF);
        f.u16(1).u16(9).u16(0x300).u32(std::uint32_t(9 + all.size() / 2)).u16(std::uint32_t(objects)).u32(0).u16(0);
        f.append(all);
        return f.data;
    }
};

struct EmfWriter {
    Bytes records;
    // A record of 32-bit values.
    EmfWriter& record(std::uint32_t type, std::initializer_list<std::int32_t> values) {
        records.u32(type).u32(std::uint32_t(8 + 4 * values.size()));
        for (std::int32_t v : values) records.u32(std::uint32_t(v));
        return *this;
    }
    // A size x size picture at 96 pixels per inch.
    std::vector<std::uint8_t> file(int size = 20) const {
        Bytes h;
        int frame = size * 2540 / 96;
        h.u32(EMR_HEADER).u32(88).u32(0).u32(0).u32(std::uint32_t(size - 1)).u32(std::uint32_t(size - 1));
        h.u32(0).u32(0).u32(std::uint32_t(frame)).u32(std::uint32_t(frame));
        h.u32(ENHMETA_SIGNATURE).u32(0x10000).u32(0).u32(0).u16(0).u16(0).u32(0).u32(0).u32(0);
        h.u32(1920).u32(1440).u32(508).u32(381);
        Bytes all = h;
        all.append(records);
        all.u32(EMR_EOF).u32(20).u32(0).u32(16).u32(20);
        return all.data;
    }
};
