#pragma once

#include <string>
#include <string_view>

/// Loads a sheet of frames for as long as it lives, unless a screen has loaded it already. Sheets are not counted, so
/// taking one away that a screen still draws from would leave that screen's next pictures missing.
///
///     const SheetLoan pets(kPetSheet, "pets_1.png");
class SheetLoan
{
public:
    /// `knownFrame` is one of the sheet's frames, by which it is seen to be loaded.
    SheetLoan(std::string baseName, std::string_view knownFrame);
    SheetLoan(const SheetLoan&) = delete;
    SheetLoan& operator=(const SheetLoan&) = delete;
    ~SheetLoan();

private:
    std::string m_baseName;
    bool m_isLoadedHere;
};
