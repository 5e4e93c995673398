program SerialHub;
{ Passes the bytes that arrive on the UART of port C, 115200 baud, on to the UART of
  port D at 9600 baud, and counts them. UART E1 drives the display as master SPI; DMA
  channels 0 and 1 move the log blocks. The EEPROM keeps the number of starts. }

uses HubLeds;

const
  UARTC0_BAUD  = 115200;
  UARTD0_BAUD  = 9600;
  UARTE1_BAUD  = 0;       { master SPI }
  DMA_CHANNELS = %0011;   { channels 0 and 1 }

eeprom
  bootCount : word;
  lastMode  : byte;

var
  received : word;
  mode     : byte;

interrupt USARTC0_RXC;
begin
  inc(received);
end;

begin
  inc(bootCount);
  mode := lastMode;
  received := 0;
  LedsInit;
  EnableInts;
  loop
    LedsShow(mode);
    DelayMs(500);
    inc(mode);
  endloop;
end.
