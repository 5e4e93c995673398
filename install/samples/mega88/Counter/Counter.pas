program Counter;
{ Counts presses of the key on port D, bit 2, and shows the count in binary on the
  eight LEDs of port B. The key on bit 3 sets the count back to zero. }

uses Keys;   { also brings the key pins of Pins.inc }

const
  UART0_BAUD = 57600;   { the count goes out on the serial port too }

eeprom
  savedCount : byte;    { the count kept over a power cut }

var
  count : byte;
  ticks : word;   { overflows of timer 0 since the start }

interrupt TIMER0_OVF;
begin
  inc(ticks);
end;

begin
  DDRB := $FF;
  PORTB := 0;
  KeysInit;
  TCCR0B := $05;   { timer 0 counts the clock / 1024 }
  TIMSK0 := $01;   { and interrupts when it overflows }
  EnableInts;
  count := savedCount;
  loop
    case NextKey of
      CountKey:
        inc(count);
        |
      ResetKey:
        count := 0;
        |
    endcase;
    PORTB := count;
    savedCount := count;
  endloop;
end.
