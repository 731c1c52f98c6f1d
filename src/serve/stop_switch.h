// One switch that every thread of the server can wait on together with its
// socket: once pulled, its descriptor stays readable, so that every wait
// ends at once.
#ifndef CALLAWAY_SERVE_STOP_SWITCH_H_
#define CALLAWAY_SERVE_STOP_SWITCH_H_

class StopSwitch {
 public:
  // Opens the pipe behind the switch; ok() is false when that failed.
  StopSwitch();
  ~StopSwitch();
  StopSwitch(const StopSwitch&) = delete;
  StopSwitch& operator=(const StopSwitch&) = delete;

  bool ok() const { return readFd_ >= 0; }
  // Readable once the switch is pulled; for poll, never to be read.
  int fd() const { return readFd_; }
  // Pulls the switch; safe to call from any thread, more than once.
  void pull();
  bool pulled() const;

 private:
  int readFd_ = -1;
  int writeFd_ = -1;
};

#endif  // CALLAWAY_SERVE_STOP_SWITCH_H_
