-- Sending. Every send may carry an id made by the client: a message is stored once per id, so a
-- send repeated after an answer that never came stores nothing new. Texts that show nothing (only
-- white space and characters drawn as nothing) are refused.

-- Whether a text is empty once white space (Unicode White_Space) and the characters drawn as
-- nothing (Unicode Default_Ignorable_Code_Point: zero-width spaces and joiners, direction marks,
-- variation selectors, Hangul fillers, ...) are taken away. The client's list is the same.
create function private.is_blank(p_text text) returns boolean
language sql immutable
set search_path = ''
as $$
  select p_text is null or p_text ~ ('^[\u0009-\u000D\u0020\u0085\u00A0\u00AD\u034F\u061C\u115F-\u1160\u1680'
                                     '\u17B4-\u17B5\u180B-\u180F\u2000-\u200F\u2028-\u202F\u205F-\u206F\u3000'
                                     '\u3164\uFE00-\uFE0F\uFEFF\uFFA0\uFFF0-\uFFF8\U0001BCA0-\U0001BCA3'
                                     '\U0001D173-\U0001D17A\U000E0000-\U000E0FFF]*$')
$$;

create or replace function private.payload_text(p_payload jsonb, p_key text, p_max integer) returns text
language plpgsql immutable
set search_path = ''
as $$
begin
  if jsonb_typeof(p_payload -> p_key) is distinct from 'string' or private.is_blank(p_payload ->> p_key)
     or char_length(p_payload ->> p_key) > p_max then
    raise exception 'invalid payload: % must be a text of 1 to % characters', p_key, p_max;
  end if;
  return p_payload ->> p_key;
end
$$;

-- Stores a message of the signed-in user under the given id (a new one without). The same id
-- again, from the same sender in the same room, is the same send repeated: nothing changes.
drop function private.post_message(uuid, text, text, jsonb);
create function private.post_message(p_conv uuid, p_kind text, p_body text, p_payload jsonb, p_id uuid)
returns void
language plpgsql
set search_path = ''
as $$
declare
  me uuid := private.me();
  kept public.messages;
begin
  if p_id is not null then
    select * into kept from public.messages where id = p_id;
    if kept.id is not null and (kept.sender_id <> me or kept.conversation_id <> p_conv) then
      raise exception 'message id taken';
    end if;
    if kept.id is not null then
      return;
    end if;
  end if;
  perform private.require_can_post(p_conv);
  -- Two copies of one send arriving together: the second waits for the first and adds nothing.
  insert into public.messages (id, conversation_id, sender_id, body, kind, payload, created_at)
  values (coalesce(p_id, gen_random_uuid()), p_conv, me, p_body, p_kind, p_payload, clock_timestamp())
  on conflict (id) do nothing;
end
$$;

drop function public.send_message(uuid, text);
create function public.send_message(p_conv uuid, p_body text, p_id uuid default null) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  if private.is_blank(p_body) then
    raise exception 'empty message';
  end if;
  if char_length(p_body) > 4000 then
    raise exception 'message too long';
  end if;
  perform private.post_message(p_conv, 'text', p_body, null, p_id);
end
$$;

drop function public.send_event_card(uuid, jsonb);
create function public.send_event_card(p_conv uuid, p_payload jsonb, p_id uuid default null) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  title text;
  color jsonb;
begin
  perform private.require_object(p_payload);
  title := private.payload_text(p_payload, 'title', 200);
  color := coalesce(p_payload -> 'color', 'null'::jsonb);
  if jsonb_typeof(color) = 'number' then
    if color::numeric <> trunc(color::numeric) or color::numeric not between 0 and 4294967295 then
      raise exception 'invalid payload: color must be an ARGB value';
    end if;
  elsif jsonb_typeof(color) <> 'null' then
    raise exception 'invalid payload: color must be a number or null';
  end if;
  perform private.post_message(p_conv, 'event_card', title, jsonb_build_object(
    'title', title,
    'start', private.payload_wall_clock(p_payload, 'start'),
    'end', private.payload_wall_clock(p_payload, 'end'),
    'allDay', private.payload_boolean(p_payload, 'allDay'),
    'color', color), p_id);
end
$$;

-- A plan starts with nobody having accepted it.
drop function public.send_plan(uuid, jsonb);
create function public.send_plan(p_conv uuid, p_payload jsonb, p_id uuid default null) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  title text;
  starts text;
  ends text;
begin
  perform private.require_object(p_payload);
  title := private.payload_text(p_payload, 'title', 200);
  starts := private.payload_wall_clock(p_payload, 'start');
  ends := private.payload_wall_clock(p_payload, 'end');
  if ends::timestamp < starts::timestamp then
    raise exception 'invalid payload: end before start';
  end if;
  perform private.post_message(p_conv, 'plan', title, jsonb_build_object(
    'title', title, 'start', starts, 'end', ends, 'accepted', '[]'::jsonb), p_id);
end
$$;

-- Stores the options as {id, text}, open, at revision 0.
drop function public.send_poll(uuid, jsonb);
create function public.send_poll(p_conv uuid, p_payload jsonb, p_id uuid default null) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  question text;
  options jsonb;
begin
  perform private.require_object(p_payload);
  question := private.payload_text(p_payload, 'question', 200);
  if jsonb_typeof(p_payload -> 'options') is distinct from 'array'
     or jsonb_array_length(p_payload -> 'options') not between 2 and 6 then
    raise exception 'invalid payload: options must be a list of 2 to 6 texts';
  end if;
  if exists (select 1 from jsonb_array_elements(p_payload -> 'options') as given (opt)
             where jsonb_typeof(opt) <> 'string' or private.is_blank(opt #>> '{}') or char_length(opt #>> '{}') > 100) then
    raise exception 'invalid payload: options must be texts of 1 to 100 characters';
  end if;
  if (select count(distinct btrim(opt)) from jsonb_array_elements_text(p_payload -> 'options') as given (opt))
     <> jsonb_array_length(p_payload -> 'options') then
    raise exception 'invalid payload: options must differ';
  end if;
  select jsonb_agg(jsonb_build_object('id', 'o' || position, 'text', label) order by position) into options
  from jsonb_array_elements_text(p_payload -> 'options') with ordinality as given (label, position);
  perform private.post_message(p_conv, 'poll', question, jsonb_build_object(
    'question', question,
    'options', options,
    'multi', private.payload_boolean(p_payload, 'multi'),
    'anonymous', private.payload_boolean(p_payload, 'anonymous'),
    'closed', false,
    'rev', 0), p_id);
end
$$;

revoke execute on function public.send_message(uuid, text, uuid) from public, anon;
revoke execute on function public.send_event_card(uuid, jsonb, uuid) from public, anon;
revoke execute on function public.send_plan(uuid, jsonb, uuid) from public, anon;
revoke execute on function public.send_poll(uuid, jsonb, uuid) from public, anon;
grant execute on function public.send_message(uuid, text, uuid) to authenticated;
grant execute on function public.send_event_card(uuid, jsonb, uuid) to authenticated;
grant execute on function public.send_plan(uuid, jsonb, uuid) to authenticated;
grant execute on function public.send_poll(uuid, jsonb, uuid) to authenticated;
