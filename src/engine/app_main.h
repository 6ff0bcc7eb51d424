// An optional receiver of the application's life-cycle events, registered with the engine root.
#pragma once

class hxAppMain {
public:
    virtual ~hxAppMain() = default;

    virtual void startApp() = 0;
    virtual void onPause() = 0;
    virtual void onResume() = 0;
    virtual void onStop() = 0;
    virtual void onStart() = 0;
};
