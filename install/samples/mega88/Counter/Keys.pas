unit Keys;
{ Debounced keys on port D: a key counts once it has read pressed eight times in a row. }

interface

{$I Pins.inc}

procedure KeysInit;
function NextKey : byte;

implementation

var
  lastKey : byte;

function Pressed(pin : byte) : boolean;
var
  i : byte;
begin
  for i := 1 to 8 do
    if (PIND and (1 shl pin)) <> 0 then
      return(false);
    endif;
  endfor;
  return(true);
end;

procedure KeysInit;
begin
  DDRD := DDRD and not ((1 shl CountKey) or (1 shl ResetKey));
  PORTD := PORTD or (1 shl CountKey) or (1 shl ResetKey);   { pull-ups on }
  lastKey := NoKey;
end;

function NextKey : byte;
var
  key : byte;
begin
  key := NoKey;
  if Pressed(CountKey) then
    key := CountKey;
  elsif Pressed(ResetKey) then
    key := ResetKey;
  endif;
  { A held key is reported once. }
  if key = lastKey then
    return(NoKey);
  endif;
  lastKey := key;
  return(key);
end;

end.
