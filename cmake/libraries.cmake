find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2)
pkg_check_modules(Codecs REQUIRED IMPORTED_TARGET zlib libcrypto)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(TinyXml REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)
pkg_check_modules(Ini REQUIRED IMPORTED_TARGET inih)
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
pkg_check_modules(Loudness REQUIRED IMPORTED_TARGET libebur128)
find_library(LAME_LIBRARY mp3lame REQUIRED)
find_file(HORDE_FONT NanumGothicBold.ttf PATHS /usr/share/fonts/truetype/nanum REQUIRED)

# The game needs only the JDK's header, never its libraries.
find_path(JNI_INCLUDE_DIR jni.h PATHS $ENV{JAVA_HOME}/include /usr/lib/jvm/default-java/include REQUIRED)
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${JNI_INCLUDE_DIR} ${JNI_INCLUDE_DIR}/linux)
