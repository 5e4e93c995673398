program Blinky;
{ Blinks the LED on port B, bit 0: on and off every HalfPeriod milliseconds.
  After BlinkLimit flashes it rests for a second. }

{$I Timing.inc}

uses LedPort;

var
  flashes : byte;

begin
  LedInit;
  flashes := 0;
  loop
    LedToggle;
    WaitMs(HalfPeriod);
    LedToggle;
    WaitMs(HalfPeriod);
    inc(flashes);
    if flashes >= BlinkLimit then
      WaitMs(1000);
      flashes := 0;
    endif;
  endloop;
end.
