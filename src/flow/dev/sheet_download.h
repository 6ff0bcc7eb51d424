// Fetches the sheets that designers change most from the developers' server, into private storage.
#pragma once

class hxSheetDownload {
public:
    // Stops at the first that fails.
    static bool downloadAllSheet();
    static void deleteAllSheet();
};
