program Counter;
{ Counts presses of the key on port D, bit 2, and shows the count in binary on the
  eight LEDs of port B. The key on bit 3 sets the count back to zero. }

uses Keys;   { also brings the key pins of Pins.inc }

var
  count : byte;

begin
  DDRB := $FF;
  PORTB := 0;
  KeysInit;
  count := 0;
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
  endloop;
end.
