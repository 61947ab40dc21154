-- Rooms and messages: the room lists, one-to-one rooms, sending, deleting, pinning and reading.

-- The signed-in user's rooms with their unread count and last message. Messages of people the
-- user blocked are not counted as unread, since the app hides them.
create function private.room_summaries(p_me uuid)
returns table (
  conversation_id uuid,
  kind text,
  title text,
  unread integer,
  last_body text,
  last_kind text,
  last_at timestamptz,
  last_sender_id uuid,
  last_deleted boolean
)
language sql stable
set search_path = ''
as $$
  select c.id, c.kind, c.title,
         (select count(*)::integer
          from public.messages m
          where m.conversation_id = c.id
            and m.sender_id <> p_me
            and m.deleted_at is null
            and m.created_at > coalesce(me.last_read_at, me.joined_at)
            and not exists (select 1 from public.blocks b where b.blocker_id = p_me and b.blocked_id = m.sender_id)),
         last.body, last.kind, last.created_at, last.sender_id, last.deleted_at is not null
  from public.conversation_members me
  join public.conversations c on c.id = me.conversation_id
  left join lateral (
    select m.body, m.kind, m.created_at, m.sender_id, m.deleted_at
    from public.messages m
    where m.conversation_id = c.id
    order by m.created_at desc, m.id desc
    limit 1
  ) last on true
  where me.user_id = p_me
$$;

-- The room's kind when the signed-in user is a member; rooms of others do not exist for them.
create function private.require_member(p_conv uuid) returns text
language plpgsql stable
set search_path = ''
as $$
declare
  room_kind text;
begin
  select c.kind into room_kind
  from public.conversations c
  join public.conversation_members m on m.conversation_id = c.id
  where c.id = p_conv and m.user_id = private.me();
  if room_kind is null then
    raise exception 'conversation not found';
  end if;
  return room_kind;
end
$$;

-- A message that is not deleted, in a room of the signed-in user.
create function private.room_message(p_message uuid, p_for_update boolean) returns public.messages
language plpgsql
set search_path = ''
as $$
declare
  found_message public.messages;
begin
  if p_for_update then
    select * into found_message from public.messages where id = p_message for update;
  else
    select * into found_message from public.messages where id = p_message;
  end if;
  if found_message.id is null or found_message.deleted_at is not null
     or not private.is_member(found_message.conversation_id) then
    raise exception 'message not found';
  end if;
  return found_message;
end
$$;

-- Checks that the signed-in user may write in the room: a member, and in a one-to-one room
-- still friends with the other member and not parted by a block.
create function private.require_can_post(p_conv uuid) returns void
language plpgsql stable
set search_path = ''
as $$
declare
  me uuid := private.me();
  other uuid;
begin
  if private.require_member(p_conv) <> 'dm' then
    return;
  end if;
  select user_id into other from public.conversation_members where conversation_id = p_conv and user_id <> me;
  if other is not null and private.blocked_between(me, other) then
    raise exception 'blocked: no messages can be sent in this room';
  end if;
  if other is null or not private.are_friends(me, other) then
    raise exception 'not friends';
  end if;
end
$$;

create function private.post_message(p_conv uuid, p_kind text, p_body text, p_payload jsonb) returns uuid
language plpgsql
set search_path = ''
as $$
declare
  new_id uuid;
begin
  perform private.require_can_post(p_conv);
  insert into public.messages (conversation_id, sender_id, body, kind, payload, created_at)
  values (p_conv, private.me(), p_body, p_kind, p_payload, clock_timestamp())
  returning id into new_id;
  return new_id;
end
$$;

-- Payload checks. Each gives the value in its stored form or rejects the payload.
create function private.payload_text(p_payload jsonb, p_key text, p_max integer) returns text
language plpgsql immutable
set search_path = ''
as $$
begin
  if jsonb_typeof(p_payload -> p_key) is distinct from 'string' or btrim(p_payload ->> p_key) = ''
     or char_length(p_payload ->> p_key) > p_max then
    raise exception 'invalid payload: % must be a text of 1 to % characters', p_key, p_max;
  end if;
  return p_payload ->> p_key;
end
$$;

-- Local wall-clock text such as 2025-03-05T09:07:03.
create function private.payload_wall_clock(p_payload jsonb, p_key text) returns text
language plpgsql immutable
set search_path = ''
as $$
declare
  value text := p_payload ->> p_key;
begin
  if jsonb_typeof(p_payload -> p_key) = 'string' and value ~ '^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}$' then
    begin
      perform value::timestamp;
      return value;
    exception
      when others then
        null;
    end;
  end if;
  raise exception 'invalid payload: % must be a wall-clock time', p_key;
end
$$;

create function private.payload_boolean(p_payload jsonb, p_key text) returns boolean
language plpgsql immutable
set search_path = ''
as $$
begin
  if jsonb_typeof(p_payload -> p_key) is distinct from 'boolean' then
    raise exception 'invalid payload: % must be true or false', p_key;
  end if;
  return (p_payload -> p_key)::boolean;
end
$$;

create function private.require_object(p_payload jsonb) returns void
language plpgsql immutable
set search_path = ''
as $$
begin
  if jsonb_typeof(p_payload) is distinct from 'object' then
    raise exception 'invalid payload: an object is needed';
  end if;
end
$$;

-- Lists the user's one-to-one rooms, the latest message first.
create function public.my_conversations()
returns table (
  conversation_id uuid,
  other_id uuid,
  other_nickname text,
  can_send boolean,
  unread integer,
  last_body text,
  last_kind text,
  last_at timestamptz,
  last_sender_id uuid,
  last_deleted boolean
)
language sql stable security definer
set search_path = ''
as $$
  with me as (select private.me() as uid)
  select s.conversation_id, o.user_id, p.nickname,
         o.user_id is not null and private.are_friends(me.uid, o.user_id)
           and not private.blocked_between(me.uid, o.user_id),
         s.unread, s.last_body, s.last_kind, s.last_at, s.last_sender_id, s.last_deleted
  from me
  cross join private.room_summaries(me.uid) s
  left join public.conversation_members o on o.conversation_id = s.conversation_id and o.user_id <> me.uid
  left join public.profiles p on p.id = o.user_id
  where s.kind = 'dm'
  order by s.last_at desc nulls last, s.conversation_id
$$;

-- The one-to-one room with a friend, made on first use.
create function public.get_or_create_dm(p_friend uuid) returns uuid
language plpgsql security definer
set search_path = ''
as $$
declare
  me uuid := private.me();
  key text;
  room uuid;
begin
  if p_friend is null or p_friend = me then
    raise exception 'invalid user';
  end if;
  if private.blocked_between(me, p_friend) then
    raise exception 'blocked: no room can be opened with this user';
  end if;
  if not private.are_friends(me, p_friend) then
    raise exception 'not friends';
  end if;
  key := least(me, p_friend)::text || ':' || greatest(me, p_friend)::text;
  insert into public.conversations (kind, dm_key, created_by) values ('dm', key, me)
  on conflict (dm_key) do nothing
  returning id into room;
  if room is null then
    select id into room from public.conversations where dm_key = key;
    return room;
  end if;
  insert into public.conversation_members (conversation_id, user_id) values (room, me), (room, p_friend);
  return room;
end
$$;

create function public.send_message(p_conv uuid, p_body text) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  if p_body is null or btrim(p_body) = '' then
    raise exception 'empty message';
  end if;
  if char_length(p_body) > 4000 then
    raise exception 'message too long';
  end if;
  perform private.post_message(p_conv, 'text', p_body, null);
end
$$;

create function public.send_event_card(p_conv uuid, p_payload jsonb) returns void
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
    'color', color));
end
$$;

-- Only the sender deletes; the text and payload go, the row stays as a deleted message.
create function public.delete_message(p_id uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  target public.messages := private.room_message(p_id, true);
begin
  if target.sender_id <> private.me() then
    raise exception 'only the sender can delete a message';
  end if;
  update public.messages set deleted_at = now(), body = '', payload = null where id = p_id;
  update public.conversations set pinned_message_id = null
  where id = target.conversation_id and pinned_message_id = p_id;
end
$$;

create function public.pin_message(p_conv uuid, p_message uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.require_member(p_conv);
  if (private.room_message(p_message, false)).conversation_id <> p_conv then
    raise exception 'message not found';
  end if;
  update public.conversations set pinned_message_id = p_message where id = p_conv;
end
$$;

create function public.unpin_message(p_conv uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.require_member(p_conv);
  update public.conversations set pinned_message_id = null where id = p_conv;
end
$$;

create function public.mark_conversation_read(p_conv uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.require_member(p_conv);
  update public.conversation_members set last_read_at = clock_timestamp()
  where conversation_id = p_conv and user_id = private.me();
end
$$;

revoke execute on function public.my_conversations() from public, anon;
revoke execute on function public.get_or_create_dm(uuid) from public, anon;
revoke execute on function public.send_message(uuid, text) from public, anon;
revoke execute on function public.send_event_card(uuid, jsonb) from public, anon;
revoke execute on function public.delete_message(uuid) from public, anon;
revoke execute on function public.pin_message(uuid, uuid) from public, anon;
revoke execute on function public.unpin_message(uuid) from public, anon;
revoke execute on function public.mark_conversation_read(uuid) from public, anon;
grant execute on function public.my_conversations() to authenticated;
grant execute on function public.get_or_create_dm(uuid) to authenticated;
grant execute on function public.send_message(uuid, text) to authenticated;
grant execute on function public.send_event_card(uuid, jsonb) to authenticated;
grant execute on function public.delete_message(uuid) to authenticated;
grant execute on function public.pin_message(uuid, uuid) to authenticated;
grant execute on function public.unpin_message(uuid) to authenticated;
grant execute on function public.mark_conversation_read(uuid) to authenticated;
